/*
 * Lists the fields of the general settings for the type system and picks the data provider for the
 * core. The provider is resolved on first demand and then kept in the settings object itself. A
 * replacement goes into the same field, so later callers get whichever was set last.
 */
#include "core/services/database_general.h"

#include "engine/audio/audio_mixer.h"
#include "engine/content/resources.h"

namespace quorvel {

void DatabaseGeneral::Describe(TypeBuilder<DatabaseGeneral>& type) {
  type.Field("generalRenderMode", &DatabaseGeneral::generalRenderMode)
      .Field("prefabSimpleMessage", &DatabaseGeneral::prefabSimpleMessage)
      .Field("prefabFloatingMessage", &DatabaseGeneral::prefabFloatingMessage)
      .Field("prefabTouchstick", &DatabaseGeneral::prefabTouchstick)
      .Field("forceDisplayInEditor", &DatabaseGeneral::forceDisplayInEditor)
      .Field("saveScenes", &DatabaseGeneral::saveScenes)
      .Field("provider", &DatabaseGeneral::provider)
      .Field("toolbarPositionX", &DatabaseGeneral::toolbarPositionX)
      .Field("toolbarPositionY", &DatabaseGeneral::toolbarPositionY)
      .Field("musicAudioMixer", &DatabaseGeneral::musicAudioMixer)
      .Field("soundAudioMixer", &DatabaseGeneral::soundAudioMixer)
      .Field("voiceAudioMixer", &DatabaseGeneral::voiceAudioMixer);
}
QUORVEL_REGISTER(DatabaseGeneral);

Handle<IDataProvider> DatabaseGeneral::GetDataProvider() {
  // The default is cached in the field, so later calls do not load it again; a failed load leaves
  // the field empty and the next call retries.
  if (!provider) provider = Resources::Load<IDataProvider>(PROVIDER_PATH);
  return provider;
}

void DatabaseGeneral::ChangeDataProvider(Handle<IDataProvider> replacement) {
  if (replacement) provider = replacement;
}

QUORVEL_REGISTER(DatabaseQuickstart);
QUORVEL_REGISTER_AS(DatabaseFeedback, "Quorvel.Feedback.DatabaseFeedback");

}  // namespace quorvel
