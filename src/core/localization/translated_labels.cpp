#include "core/localization/localization_manager.h"
#include "engine/base/format.h"
#include "engine/ui/bound_key_label.h"
#include "engine/ui/text.h"

namespace quorvel {

/// Shows the plain labels on and below its object in the current language, including those that components write. A
/// text is looked up by the `placeholder` of the localisation database, where "{0}" may stand for its first number.
/// What a player types is left alone.
class TranslatedLabels final : public Component {
public:
  void Start() override {
    database_ = DatabaseLocalization::Load();
    localization_ = LocalizationManager::Instance();
  }

  void LateUpdate() override {
    const SystemLanguage language = localization_->GetCurrentLanguage();
    if (labels_.empty() && language == database_->GetMainLanguage()) return;
    gameObject().FindInChildren(kindOf<Text>, Inactive::Skip, [&](void* found) {
      Follow(*static_cast<Text*>(found), language);
      return false;
    });
  }

private:
  struct Label {
    std::string original, shown;
    SystemLanguage language = SystemLanguage::Unknown;
  };

  void Follow(Text& text, SystemLanguage language) {
    if (!text.richText) return;
    Label& label = labels_[&text];
    // Where the player's keys were put into a text, it is looked up as it was written.
    const BoundKeyLabel* keys = text.gameObject().GetComponent<BoundKeyLabel>().Get();
    const std::string& written = keys ? keys->Written(text) : text.text;
    const bool rewritten = written != label.shown;
    if (!rewritten && label.language == language) return;
    if (rewritten) label.original = written;
    label.language = language;

    text.text = label.shown = Translate(label.original);
  }

  std::string Translate(const std::string& original) const {
    const auto inCurrentLanguage = [&](const auto& entry) {
      LocString text = entry.placeholder;
      text.translationID = entry.key;
      return localization_->Translate(text);
    };
    for (const auto& entry : database_->translationList) {
      if (entry.placeholder == original) return inCurrentLanguage(entry);
    }

    const size_t start = original.find_first_of(kDigits);
    if (start == original.npos) return original;
    const std::string number = original.substr(start, original.find_first_not_of(kDigits, start) - start);
    const std::string pattern = std::string(original).replace(start, number.size(), "{0}");
    for (const auto& entry : database_->translationList) {
      if (entry.placeholder == pattern) return Format(inCurrentLanguage(entry), number);
    }
    return original;
  }

  static constexpr std::string_view kDigits = "0123456789";

  Handle<DatabaseLocalization> database_;
  Handle<LocalizationManager> localization_;
  std::unordered_map<const Text*, Label> labels_;
};
QUORVEL_REGISTER(TranslatedLabels);

}  // namespace quorvel
