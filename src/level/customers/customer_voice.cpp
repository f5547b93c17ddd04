/*
 * Chooses and plays the sounds of a customer according to voice group. CustomerVoice answers calls
 * made at the turns of a visit, usually with a chime and then, after a delay, a random line from
 * LinesOf. CustomerSoundsManager needs no calls: it watches the customer's patience each frame and
 * murmurs when it crosses a limit.
 */
#include "level/customers/customer_voice.h"

#include "data/audio/audio_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/behaviour.h"
#include "level/customers/customer_controller.h"

namespace zestova {
namespace {

using enum Sound;

constexpr float kMurmurVolume = 0.65f;

struct Lines {
  std::vector<Sound> arrival, collect, leave, angry;
};

Lines LinesOf(VoiceGroup group) {
  if (group == VoiceGroup::Man) return {{mHello}, {mUmmm, mThatsIt}, {mGoodByeNormal}, {mGoodByeSad1, mGoodBySad2}};
  // With no arrival lines, a boy is announced by the chime alone.
  if (group == VoiceGroup::Boy) return {{}, {OrderRecieveSound}, {mByeBye}, {mSigh1}};
  // Girls share the women's lines, except for the hellos added below.
  Lines lines{.collect = {fUmmm, fThisisDelicious, fPerfect, fIloveIt, fFabulas},
              .leave = {fGoodByeHappy, fGoodByeNormal},
              .angry = {fIcantTakeThis, fGoodByeNormal}};
  if (group == VoiceGroup::Woman) lines.arrival = {fHello1, fHello2, fHello3};
  return lines;
}

bool IsMale(VoiceGroup group) {
  return group == VoiceGroup::Man || group == VoiceGroup::Boy;
}

} // namespace

void CustomerVoice::PlaySfx(SoundsType type) {
  switch (type) {
  case SoundsType::Arive: PlayCustomerArivalSound(); break;
  case SoundsType::CollectOrder: PlayCustomerCollectSound(); break;
  case SoundsType::Leave: PlayCustomerLeaveSound(); break;
  case SoundsType::Angry: Start(PlayCustomerAngrySound()); break;
  case SoundsType::Sad: break;
  }
}

void CustomerVoice::PlayCustomerArivalSound() {
  ChimeThenSay(CustomerArive, 0.7f, LinesOf(group_).arrival);
}

void CustomerVoice::PlayCustomerCollectSound() {
  ChimeThenSay(OrderRecieveSound, 0.75f, LinesOf(group_).collect);
}

void CustomerVoice::PlayCustomerLeaveSound() {
  ChimeThenSay(OrderRecieveSound, 0.75f, LinesOf(group_).leave);
}

void CustomerVoice::ChimeThenSay(Sound chime, float seconds, std::vector<Sound> lines) {
  PlayCustomerSound(*this, chime);
  // The lambda owns the lines, since the list from LinesOf is a temporary that is gone long before
  // the delay ends.
  After(seconds, [this, lines = std::move(lines)] { SayOneOf(lines); });
}

void CustomerVoice::SayOneOf(const std::vector<Sound>& lines) {
  if (!lines.empty()) PlayCustomerSound(*this, Rng().Pick(lines));
}

Routine CustomerVoice::PlayCustomerAngrySound() {
  co_await EndOfFrame();
  if (IsMale(group_)) {
    PlayCustomerSound(*this, mhuhh);
    co_await NextFrame();
    co_await EndOfFrame();
  }
  SayOneOf(LinesOf(group_).angry);
}

CustomerSoundsManager::CustomerSoundsManager(CustomerController& customer, AudioSource& source, VoiceGroup group)
    : customer_(customer), customersSoundsSource_(source), group_(group) {}

void CustomerSoundsManager::OnFrame() {
  // With both values still zero this is NaN, which fails every comparison below, so nothing plays.
  // Otherwise 39 left of 60 is 65 percent and brings an adult's cough, and 24 of 60 is 40 percent
  // and brings the grumble.
  const float percentage = customer_->currentCustomerPatience / customer_->customerPatience * 100;
  const bool adult = group_ == VoiceGroup::Man || group_ == VoiceGroup::Woman;
  if (percentage < 0) return;
  if (percentage <= 40) {
    // The exchange sets the flag and returns its old value, so patience that recovers and falls
    // again stays silent.
    if (!std::exchange(callAngryOnes_, true)) Murmur("angry");
  } else if (percentage <= 65 && adult) {
    if (!std::exchange(coughed_, true)) Murmur("cough");
  }
}

void CustomerSoundsManager::Murmur(std::string_view kind) {
  // Boys use the man's clip and girls the woman's.
  customersSoundsSource_->clip = fmt::format("voices/{}-{}", kind, IsMale(group_) ? "man" : "woman");
  // Worked out at each murmur, so a changed sound level counts from the next one. A level of 50
  // gives 0.325.
  customersSoundsSource_->SetVolume(kMurmurVolume * float(Instance<AudioController>()->soundLevel) / 100);
  customersSoundsSource_->Play();
}

} // namespace zestova
