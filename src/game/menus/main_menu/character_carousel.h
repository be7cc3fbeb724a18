#pragma once

#include "engine/ui/text.h"

namespace quorvel::Zeddar {

struct AllCharactersData {
  std::string CharacterName;
  Handle<GameObject> CharacterMesh;

  static void Describe(TypeBuilder<AllCharactersData>& type);
};

class CharacterSelectMenuController final : public Component {
public:
  Handle<Text> CharacterNameText, SelectButtonText;
  std::vector<AllCharactersData> AllCharacters;
  int currentSelectedCharCount = 0;     ///< The one that the next press shows.
  std::string currentSelectedCharName;  ///< The one that is shown.

  static void Describe(TypeBuilder<CharacterSelectMenuController>& type);

  /// Shows the stored choice.
  void GetCharacter();
  void SelectNextCharacter();
  /// Stores the one that is shown.
  void SelectCharacter();
  void PlayClickSound();

  void Start() override { GetCharacter(); }

private:
  std::string StoredChoice() const;
};

}  // namespace quorvel::Zeddar
