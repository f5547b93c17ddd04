/*
 * Declares the component that drives a challenge's row, and the function that builds such a row
 * around it. The component creates no widgets: it gets handles to them and writes to them at each
 * Refresh.
 */
#pragma once

#include "engine/scene/component.h"
#include "menus/challenges/daily_challenge_system.h"

namespace zestova {

class Button;
class Image;
class ScrollView;
class Text;
struct ChallengeReward;

/// The row of one challenge.
class ChallengeConfig : public Component {
public:
  struct Parts {
    Handle<Text> titleTxt, descpTxt, progressTxt, timetxt;
    Handle<Image> progressFiller;
    Handle<Button> acceptChalBtn, collectBtn;
  };

  ChallengeConfig(Parts rowParts, DailyChallengeSystem::Challenges challenge)
      : parts(std::move(rowParts)), challenge_(std::move(challenge)) {}

  const Parts parts;

  /// Shows the challenge as the save has it now.
  void Refresh();
  void SetAcceptBtnAction(std::function<void()> action);
  void SetCollectBtnAction(std::function<void()> action);
  // The first Refresh runs at creation, so the handles in parts must be filled in before the
  // component is added.
  void OnCreated() override { Refresh(); }

private:
  void SetBarBtnsStates(bool isAccepted);
  void SetFillImage(float fillAmount);
  void SetCollectBtnState(bool collected);

  // The row's own copy; Refresh rereads progress, not this.
  DailyChallengeSystem::Challenges challenge_;
};

ChallengeConfig& AddChallengeRow(ScrollView& list, const DailyChallengeSystem::Challenges& challenge,
                                 const ChallengeReward& reward);

} // namespace zestova
