#pragma once

#include "data/audio/sound.h"
#include "engine/scene/component.h"

#include <vector>

namespace zestova {

class AudioSource;
class CustomerController;

enum class VoiceGroup { Man, Woman, Boy, Girl };
enum class SoundsType { Arive, Sad, Angry, CollectOrder, Leave };

/// What a figure says at the turns of a visit. Each line replaces the one before.
class CustomerVoice : public Component {
public:
  explicit CustomerVoice(VoiceGroup group) : group_(group) {}

  /// Sadness has no line.
  void PlaySfx(SoundsType type);

private:
  void PlayCustomerArivalSound();
  void PlayCustomerCollectSound();
  void PlayCustomerLeaveSound();
  Routine PlayCustomerAngrySound();
  void ChimeThenSay(Sound chime, float seconds, std::vector<Sound> lines);
  void SayOneOf(const std::vector<Sound>& lines);

  VoiceGroup group_;
};

/// A cough as the wait gets long and a grumble as it gets too long, each once for a figure in a level. It has a
/// source of its own, so it never cuts a line short.
class CustomerSoundsManager : public Component {
public:
  CustomerSoundsManager(CustomerController& customer, AudioSource& source, VoiceGroup group);

  void OnFrame() override;

private:
  void Murmur(std::string_view kind);

  Handle<CustomerController> customer_;
  Handle<AudioSource> customersSoundsSource_;
  VoiceGroup group_;
  bool coughed_ = false;
  bool callAngryOnes_ = false;
};

} // namespace zestova
