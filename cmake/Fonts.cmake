# The interface's typeface comes from the package fonts-inter, and is copied among the generated content.
find_path(QUORVEL_FONT_FOLDER Inter-Medium.otf PATH_SUFFIXES share/fonts/opentype/inter REQUIRED)
foreach(face IN ITEMS Medium Bold MediumItalic BoldItalic)
  configure_file(${QUORVEL_FONT_FOLDER}/Inter-${face}.otf ${PROJECT_BINARY_DIR}/content/Fonts/Inter-${face}.otf COPYONLY)
endforeach()
