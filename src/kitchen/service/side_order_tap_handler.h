#pragma once

#include "kitchen/stations/station.h"

namespace zestova {

/// One place for a side order beside the machine. A tap hands the ready side to a customer.
class SideOrderTapHandler : public Station {
public:
  enum class State { Empty, Preparing, Ready, HandingOver };

  struct Parts {
    Handle<Image> side;
    /// The gelato kitchen's lolly mould, drawn over the empty slot.
    Handle<Image> mould;
    std::string_view readyRole = "side-ready";
  };
  explicit SideOrderTapHandler(const Parts& parts) : parts_(parts) {}

  State state = State::Empty;
  /// A side that is not waits for its topping. None starts that way.
  bool isSideOrderReadyToServe = true;

  bool isSideEmpty() const { return state == State::Empty; }
  bool isPreparing() const { return state == State::Preparing; }
  bool isSideServeable() const { return state == State::Ready; }

  void BeginPreparing();
  void BecomeReady();
  void AddTopping();
  /// Shows the freezing lolly, or the cover. Nothing happens in a kitchen without moulds.
  void OpenMould(bool open);

  void OnFrame() override;
  void OnPress() override;

private:
  void checkCorrectOrderPlacement();
  Routine MoveSideOrderToCustomer(Vec2 servingPoint);

  Parts parts_;
  float currentTimer_ = 0;
};

} // namespace zestova
