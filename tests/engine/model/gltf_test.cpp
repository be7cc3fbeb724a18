/*
 * Checks the import of glTF models, from a small hand-written one to a folder of sample files.
 * Most tests change pieces of the text kFlag, write it beside the shared Flag.bin and load it by
 * path; the result is then placed, played and measured, or its reported problem is compared. The
 * last tests feed in whole sample models and damaged copies, where a refusal is fine but a model
 * that loads must also survive being played.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/playable.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/instantiate.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

// A folder of the system, not of this project: the tests of sample models need it to be installed.
const std::string kTestModels = "/usr/share/assimp/models/glTF2";

/// A triangle on a node that slides to glTF's +x and turns about y, on a parent that stands 1 up.
constexpr std::string_view kFlag = R"({
  "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
  "nodes": [{"name": "Pole", "translation": [0, 1, 0], "children": [1]}, {"name": "Flag", "mesh": 0}],
  "meshes": [{"name": "Flag", "primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
  "materials": [{"name": "Red", "pbrMetallicRoughness": {"baseColorFactor": [0.214, 0, 0, 1]}}],
  "animations": [{"name": "Wave",
    "samplers": [{"input": 1, "output": 2, "interpolation": "LINEAR"}, {"input": 1, "output": 3}],
    "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}},
                 {"sampler": 1, "target": {"node": 1, "path": "rotation"}}],
    "extras": {"loop": true, "curves": {"Wind": [[0, 0], [1, 4]]}, "events": [{"time": 0.5, "call": "Flap"}]}}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 2, "type": "SCALAR"},
                {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 2, "type": "VEC3"},
                {"bufferView": 0, "byteOffset": 44, "componentType": 5126, "count": 2, "type": "VEC4"}],
  "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 76}],
  "buffers": [{"uri": "Flag.bin", "byteLength": 76}]})";
// 19 floats, 76 bytes: three corners up to byte 36, two times up to 44, then two quaternions, the
// second a quarter turn about y. The slide has no numbers of its own; accessor 2 reads the first
// two corners, (0, 0, 0) and (1, 0, 0), as its keys.
constexpr float kFlagData[] = {0, 0, 0, 1, 0,      0, 0,     1, 0, /* times */ 0, 1, /* turns */ 0,
                               0, 0, 1, 0, .7071f, 0, .7071f};

class GltfTest : public GameTest {
protected:
  GltfTest() {
    LoadScene("");
    // Written once for every variant of the flag, as their texts refer to it by a relative name.
    WriteFile("Models/Flag.bin", {reinterpret_cast<const char*>(kFlagData), sizeof kFlagData});
    // The order counts: a file in the test's own folder hides a sample model of the same path.
    Resources::SetFolders({Folder() + "/content", kTestModels});
  }

  void WriteFlag(const std::string& name, std::string_view from = "", std::string_view to = "") {
    // With the defaults, an empty text is found at 0 and replaced by nothing, which leaves kFlag
    // as it is.
    WriteFlag(name, {{std::string(from), std::string(to)}});
  }

  /// With each of the texts changed in turn.
  void WriteFlag(const std::string& name, const std::vector<std::pair<std::string, std::string>>& changes) {
    std::string text(kFlag);
    // Replaces the first occurrence, in the text as earlier changes left it. A text that does not
    // occur makes replace throw, so an edit of kFlag that forgets a case here shows at once.
    for (const auto& [from, to] : changes) text.replace(text.find(from), from.size(), to);
    WriteFile("Models/" + name + ".gltf", text);
  }

  /// A copy of the model that plays one of its clips.
  static GameObject& Play(const std::string& model, const std::string& clip) {
    // The Animator must be on the root of the copy. The clip is named by the model's path, a # and
    // its own name.
    GameObject& copy = *Instantiate(*Resources::Load<GameObject>(model));
    copy.GetComponent<Animator>()->SetGraph(
        std::make_shared<ClipPlayable>(Resources::Load<AnimationClip>(model + "#" + clip)));
    return copy;
  }

  /// Whatever loads must be safe to place and to play.
  void LoadAndPlay(const std::string& model) {
    const Handle<GameObject> loaded = Resources::Load<GameObject>(model);
    // A refusal is a valid outcome; the callers decide whether too many files were refused.
    if (!loaded) return;
    const Handle<GameObject> copy = Instantiate(*loaded);
    if (const Handle<Animator> animator = copy->GetComponent<Animator>()) {
      // Without a # the path stands for the model, and a clip is asked for by kind alone.
      animator->SetGraph(std::make_shared<ClipPlayable>(Resources::Load<AnimationClip>(model)));
    }
    Step(2);
    for (const Handle<MeshRenderer>& renderer : copy->GetComponentsInChildren<MeshRenderer>()) {
      const Mesh& mesh = *renderer->mesh;
      // If the largest index is inside the vertices, the others are too.
      EXPECT_LT(*std::max_element(mesh.triangles.begin(), mesh.triangles.end()), mesh.vertices.size()) << model;
      // The result does not matter, only that the bounds can be worked out for whatever was
      // loaded.
      renderer->WorldBounds();
    }
    Destroy(copy);
  }
};

TEST_F(GltfTest, AModelIsAMirroredTemplateWhosePartsHaveIds) {
  WriteFlag("Flag");
  LoadScene(R"({"name": "Banner", "template": "Models/Flag", "components": [
    {"$type": "Animator", "controller": {"states": [{"clip": "Models/Flag#Wave"}]}}]})");
  const MeshRenderer& renderer = Find<MeshRenderer>("Banner/Pole/Flag");
  EXPECT_EQ(renderer.mesh, Resources::Load<Mesh>("Models/Flag#Flag"));
  // glTF colours are linear while the material's is not: 0.214 in linear light is about 0.5 in
  // sRGB.
  EXPECT_NEAR(renderer.materials.at(0)->color.r, 0.5f, 0.01f);

  const Mesh& mesh = *renderer.mesh;
  const auto corner = [&](int i) { return mesh.vertices[mesh.triangles[i]]; };
  // The import mirrors x, so the corner at glTF's +x lies to the left.
  EXPECT_TRUE(Near(mesh.vertices[1], kLeft));
  // Mirroring alone would turn the triangle's face to the back, so the order of its corners has to
  // change as well. The file has no normals; the one checked below is worked out from the
  // triangle.
  EXPECT_TRUE(Near(Cross(corner(1) - corner(0), corner(2) - corner(0)), kForward));
  EXPECT_TRUE(Near(mesh.normals[0], kForward));

  // The clip lasts 1 second and loops, so 1.5 seconds land on its middle: half the slide to the
  // left, 45 of the 90 degrees, and a Wind of 2 between 0 and 4. The height of 1 comes from the
  // Pole.
  StepSeconds(1.5f);
  EXPECT_TRUE(Near(renderer.transform().Position(), {-0.5f, 1, 0}));
  EXPECT_TRUE(Near(renderer.transform().Forward(), Normalized(Vector3(-1, 0, 1))));
  EXPECT_NEAR(Find<Animator>("Banner").GetFloat("Wind"), 2, 0.01f);
  EXPECT_EQ(Resources::Load<AnimationClip>("Models/Flag#Wave")->events.at(0).call, "Flap");
}

TEST_F(GltfTest, APathMeansTheFileOfTheKindThatTheFieldWants) {
  WriteFlag("Flag");
  const Handle<Texture2D> picture = CreateAsset<Texture2D>();
  picture->Resize(8, 4);
  WriteFile("Models/Flag.png", picture->EncodePng());
  // "Models/Flag" is used as a template and as a texture in the same scene; the kind of the field
  // picks between Flag.gltf and Flag.png.
  LoadScene(R"({"name": "Banner", "template": "Models/Flag", "children": [{"name": "Patch", "components": [
    {"$type": "MeshRenderer", "mesh": "Models/Flag#Flag", "materials": [{"mainTexture": "Models/Flag"}]}]}]})");
  EXPECT_TRUE(Find<MeshRenderer>("Banner/Pole/Flag").mesh);
  EXPECT_EQ(Find<MeshRenderer>("Patch").materials.at(0)->mainTexture->Width(), 8);

  // Only files of the same kind in one folder are in each other's way.
  WriteFlag("Twin");
  WriteFile("Models/Twin.glb", Resources::ReadBytes(kTestModels + "/BoxTextured-glTF-Binary/BoxTextured.glb"));
  // Both files are models, so the path has no single meaning and neither is taken.
  EXPECT_FALSE(Resources::Load<GameObject>("Models/Twin"));
  ExpectProblem(R"(two files could be "Models/Twin": Models/Twin.glb and Models/Twin.gltf)");
  Resources::SetFolders({Folder() + "/content", kTestModels});
  EXPECT_TRUE(Resources::Load<GameObject>("simple_skin/simple_skin"));
  WriteFile("simple_skin/simple_skin.glb", "a model of the author's own, which comes first");
  Resources::SetFolders({Folder() + "/content", kTestModels});
  // The broken file in the first folder wins. Falling back on the sample model would hide the
  // author's mistake.
  EXPECT_FALSE(Resources::Load<GameObject>("simple_skin/simple_skin"));
  ExpectProblem("simple_skin/simple_skin.glb");
}

TEST_F(GltfTest, StepKeysHoldTheirValue) {
  WriteFlag("Flag", "LINEAR", "STEP");
  Play("Models/Flag", "Wave");
  StepSeconds(0.9f);
  // At 0.9 seconds the second key is not reached, so the first still holds; a linear slide would
  // be at -0.9 by now.
  EXPECT_TRUE(Near(Find("Flag").transform().LocalPosition(), kZero));
}

TEST_F(GltfTest, MalformedFilesAreRefusedByName) {
  // Enough nesting to exhaust the stack of a reader that recurses without a limit. The brackets
  // match, so depth is the one thing wrong with them.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // It exists and has the 76 bytes that the flag needs, so what refuses it is its place above the
  // model's folder.
  WriteFile("Secret.bin", std::string(76, '\0'));
  // Each case spoils one thing. Seven corners need 7 * 12 = 84 bytes of 76; a view of 76 bytes
  // from byte 4 ends at 80. The offset of 2^64 - 1 would wrap round to a small number if it were
  // simply added. With output 0 there are 3 * 3 = 9 numbers where two keys need 6. Times read from
  // byte 12 are 1 and then 0. The number 1e300 fits a double but not a float.
  const struct {
    std::string from, to, problem;
  } cases[] = {
      {R"("count": 3)", R"("count": 7)", "past buffer view"},
      {R"("byteOffset": 36)", R"("byteOffset": 18446744073709551615)", "past buffer view"},
      {R"("byteOffset": 0, "byteLength": 76)", R"("byteOffset": 4, "byteLength": 76)", "past its buffer"},
      {R"("bufferView": 0, "componentType": 5126, "count": 3)", R"("componentType": 5126, "count": 4000000000)",
       "large"},
      {R"("POSITION": 0)", R"("POSITION": 0, "NORMAL": 2)", "differ in length"},
      {R"("POSITION": 0)", R"("POSITION": 1)", "3 numbers"},
      {R"("material": 0)", R"("material": 1)", "no material 1"},
      {R"("mesh": 0)", R"("mesh": 0, "skin": 0)", "no skin 0"},
      {R"("mesh": 0)", R"("mesh": 0, "children": [0])", "contain themselves"},
      {R"("children": [1])", R"("children": [1, 1])", "two parents"},
      {R"("node": 1)", R"("node": 2)", "no node 2"},
      {R"("output": 2)", R"("output": 0)", "9 numbers for 2 keys"},
      {R"("byteOffset": 36)", R"("byteOffset": 12)", "not in order"},
      {"[0, 1, 0]", "[0, 1e300, 0]", "not finite"},
      {"[[0, 0], [1, 4]]", "[[0]]", "extras.curves.Wind[0]"},
      {R"("loop": true)", R"("loop": )" + deep, "line 10, column 220: values nest more than 200 deep"},
      {"Flag.bin", "../Secret.bin", "not a sound glTF"},
      {R"(0, 1]}}],)", R"(0, 1], "baseColorTexture": {"index": 0}}}], "textures": [{"source": 0}],
         "images": [{"bufferView": 0, "mimeType": "image/png"}],)",
       "image 0"},
      {R"("version": "2.0")", R"("version": "1.0")", "it is glTF 1.0; only glTF 2.0 is read"},
      {R"("version": "2.0")", R"("version": "2.0", "minVersion": "2.1")", "it is glTF 2.1"},
      {R"("scene": 0,)", R"("scene": 0, "extensionsRequired": ["KHR_draco_mesh_compression"],)",
       "it needs the extension KHR_draco_mesh_compression"},
      {R"(0, 1]}}],)", R"(0, 1], "baseColorTexture": {"index": 0}}}],
         "textures": [{"extensions": {"EXT_texture_webp": {"source": 0}}}], "images": [{"uri": "Flag.webp"}],)",
       "texture 0 needs the extension EXT_texture_webp"},
      {R"(0, 1]}}],)",
       R"(0, 1], "baseColorTexture": {"index": 0}}}], "textures": [{"source": 0}],
         "images": [{"uri": "data:image/webp;base64,)" +
           std::string(100'000, 'A') + R"("}],)",
       R"(image 0 is embedded as "image/webp"; only PNG and JPEG pictures are read)"},
      {R"(0, 1]}}],)", R"(0, 1], "baseColorTexture": {"index": 0}}}], "textures": [{"source": 0}],
         "images": [{"bufferView": 0, "mimeType": "image/ktx2"}],)",
       R"(image 0 is embedded as "image/ktx2")"},
  };
  int number = 0;
  for (const auto& [from, to, problem] : cases) {
    SCOPED_TRACE(problem);
    const std::string name = fmt::format("Bad{}", ++number);
    WriteFlag(name, from, to);
    EXPECT_FALSE(Resources::Load<GameObject>("Models/" + name));
    // The first problem reported has to be the telling one; at throws if there was none.
    const std::string line = TakeProblems().at(0);
    EXPECT_TRUE(line.find(name + ".gltf") != line.npos && line.find(problem) != line.npos) << line;
    // Two cases carry 100,000 characters or more, which must not be copied into the message.
    EXPECT_LT(line.size(), 300u) << line;
  }

  // A compressed mesh keeps its numbers in the extension, and its accessors have none of their own.
  WriteFlag("Compressed", {{R"("accessors": [{"bufferView": 0, )", R"("accessors": [{)"},
                           {R"("attributes": {"POSITION": 0})",
                            R"("attributes": {"POSITION": 0}, "extensions": {"KHR_draco_mesh_compression": {}})"}});
  // Accessors without a buffer view are allowed and stand for zeros, so unless the extension is
  // noticed this would pass for a mesh with all corners in one point. The file does not list the
  // extension as required; its use on the primitive has to be enough.
  EXPECT_FALSE(Resources::Load<GameObject>("Models/Compressed"));
  ExpectProblem("Compressed.gltf: it needs the extension KHR_draco_mesh_compression, which is not read here");
}

TEST_F(GltfTest, WhatIsLeftOutIsAWarningThatNamesTheFileAndThePart) {
  // In these cases the model still loads and loses just the part that is named. Accessor 4 is the
  // one added in the loop.
  const struct {
    std::string from, to, warning;
  } cases[] = {
      {R"("material": 0)", R"("material": 0, "mode": 0)", R"(mesh "Flag": primitive 0 draws points, which are not)"},
      {R"("material": 0)", R"("material": 0, "mode": 3)", R"(mesh "Flag": primitive 0 draws line strips)"},
      {R"("primitives": [{"attributes": {"POSITION": 0}, "material": 0}])", R"("primitives": {"POSITION": 0})",
       R"(mesh "Flag": primitives should be an array, and it draws nothing)"},
      {R"("material": 0)", R"("material": "Red")", R"(mesh "Flag": material should be a number)"},
      {R"("pbrMetallicRoughness": {"baseColorFactor": [0.214, 0, 0, 1]})", R"("pbrMetallicRoughness": [0.214])",
       R"(material "Red": pbrMetallicRoughness should be an object, and its picture is lost)"},
      {R"("scene": 0,)", R"("scene": 0, "extensionsUsed": ["KHR_texture_transform"],)",
       "the extension KHR_texture_transform is not read"},
      {R"("POSITION": 0})", R"("POSITION": 0, "TEXCOORD_0": 4})",
       R"(mesh "Flag": primitive 0 has TEXCOORD_0 of the wrong type: accessor 4 should hold floats or normalized)"},
      {R"("POSITION": 0})", R"("POSITION": 0, "TEXCOORD_0": 0})",
       R"(mesh "Flag": primitive 0 has TEXCOORD_0 of the wrong type: accessor 0 should hold 2 numbers in each)"},
      {R"("POSITION": 0})", R"("POSITION": 0, "COLOR_0": 1})",
       R"(mesh "Flag": primitive 0 has COLOR_0 of the wrong type: accessor 1 should hold 3 or 4 numbers in each)"},
  };
  int number = 0;
  for (const auto& [from, to, warning] : cases) {
    SCOPED_TRACE(warning);
    const std::string name = fmt::format("Odd{}", ++number);
    // With a fifth accessor, of whole numbers that are not normalized.
    WriteFlag(name, {{from, to}, {R"("type": "VEC4"})", R"("type": "VEC4"},
      {"bufferView": 0, "componentType": 5123, "count": 3, "type": "VEC2"})"}});
    // The added accessor is in every file but used in one case. In the others it must not cause a
    // second warning.
    EXPECT_TRUE(Resources::Load<GameObject>("Models/" + name));
    const std::vector<std::string> lines = TakeProblems();
    // Stops here if nothing was reported, since the next line reads the first entry.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], testing::HasSubstr(fmt::format("warning: Models/{}.gltf: {}", name, warning)));
  }
}

TEST_F(GltfTest, TheSkinnedTestModelBends) {
  const SkinnedMeshRenderer& skin =
      *Play("simple_skin/simple_skin", "Clip0").GetComponentInChildren<SkinnedMeshRenderer>();
  // Does by hand what skinning does: each bind pose takes the mesh's last vertex into the space of
  // a bone, the bone's matrix takes it to the world, and the weights blend the four results.
  const auto tip = [&] {
    const BoneWeight& weights = skin.mesh->boneWeights.back();
    Vector3 point;
    for (int i = 0; i < 4; ++i) {
      const Matrix4 toWorld = skin.bones[weights.bones[i]]->LocalToWorld() * skin.mesh->bindPoses[weights.bones[i]];
      point += MultiplyPoint(toWorld, skin.mesh->vertices.back()) * weights.weights[i];
    }
    return point;
  };
  // Taken before any frame has run, so this is the pose at rest. The joint is noted too, as the
  // centre of the bend.
  const Vector3 straight = tip();
  const Vector3 joint = skin.bones[1]->Position();
  StepSeconds(1);
  // Mirroring x reverses turns about z, so the bend is -90 degrees here where the file has +90.
  // The tip swings about the joint and keeps its distance from it.
  EXPECT_TRUE(Near(tip() - joint, AngleAxis(-90, kForward) * (straight - joint), 0.01f));
}

TEST_F(GltfTest, TheBlendShapeTestModelMorphs) {
  const SkinnedMeshRenderer& cube = *Play("glTF-Sample-Models/AnimatedMorphCube-glTF/AnimatedMorphCube", "Square")
                                         .GetComponentInChildren<SkinnedMeshRenderer>();
  ASSERT_EQ(cube.mesh->blendShapes.size(), 2u);
  // The two weights must peak one after the other. If the numbers of the two shapes were mixed up
  // while reading the keys, the second condition would not come true.
  EXPECT_TRUE(StepUntil([&] { return cube.GetBlendShapeWeight(0) > 0.95f; }));
  EXPECT_TRUE(StepUntil([&] { return cube.GetBlendShapeWeight(1) > 0.95f && cube.GetBlendShapeWeight(0) < 0.05f; }));
}

TEST_F(GltfTest, EveryTestModelIsRefusedOrHarmless) {
  int loaded = 0;
  for (const std::string& path : Resources::List()) {
    // Looks at where the file lies, so that just models from the sample folder count, whichever of
    // the two extensions they have.
    const auto isHere = [&](const char* extension) {
      return Resources::Locate(path + extension).value_or("").starts_with(kTestModels);
    };
    if (!isHere(".gltf") && !isHere(".glb")) continue;
    LoadAndPlay(path);
    // Counts the files that were read, so that the test cannot pass by refusing everything or by
    // finding an empty folder.
    loaded += Resources::LoadFile(path) != nullptr;
  }
  EXPECT_GE(loaded, 25);
  // These are broken on purpose and must not load at all, unlike the rest, which may go either
  // way.
  for (const char* path : {"IndexOutOfRange/IndexOutOfRange", "RecursiveNodes/RecursiveNodes", "MissingBin/BoxTextured",
                           "BoxWithInfinites-glTF-Binary/BoxWithInfinites"}) {
    EXPECT_FALSE(Resources::LoadFile(path)) << path;
  }
  // Refusals are expected here and their wording is not checked, so the problems are just taken
  // away.
  TakeProblems();
}

TEST_F(GltfTest, DamagedFilesAreRefusedOrHarmless) {
  // A fixed seed gives the same damage in each run, so a failure can be repeated.
  RandomStream random(1);
  int number = 0;
  for (const std::string name : {"BoxTextured-glTF-Binary/BoxTextured.glb", "simple_skin/simple_skin.gltf"}) {
    const std::string sound = Resources::ReadBytes(kTestModels + "/" + name);
    // A random position in the undamaged file, from which the search for a digit starts.
    const auto anywhere = [&] { return static_cast<size_t>(random.Range(0, static_cast<int>(sound.size()))); };
    for (int i = 0; i < 150; ++i) {
      std::string bytes = sound;
      // Changed digits keep the JSON whole, and so reach the importer's own checks.
      const size_t at = std::min(bytes.find_first_of("0123456789", anywhere()), bytes.size() - 1);
      // One in ten files is cut off at the digit, the others get another digit there. If no digit
      // follows the position, at is the last byte. The cast gives both branches the type void,
      // which the operator needs.
      i % 10 == 0 ? bytes.resize(at) : void(bytes[at] = static_cast<char>('0' + random.Range(0, 10)));
      // The number runs on over both models, so each damaged file has a path of its own and no
      // earlier result can stand in for it.
      WriteFile(fmt::format("Damaged{}.glb", ++number), bytes);
      LoadAndPlay(fmt::format("Damaged{}", number));
    }
  }
  TakeProblems();
}

}  // namespace
}  // namespace quorvel
