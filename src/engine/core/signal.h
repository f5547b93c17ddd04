#pragma once

#include "engine/core/handle.h"

#include <functional>
#include <memory>
#include <vector>

namespace zestova {

/// Tells whoever has connected that something happened. A connection ends with its owner.
template <class... Args>
class Signal {
public:
  void Connect(const Referable& owner, std::function<void(Args...)> listener) {
    auto next = connections_ ? std::make_shared<Connections>(*connections_) : std::make_shared<Connections>();
    std::erase_if(*next, [](const Connection& connection) { return !connection.owner.Alive(); });
    next->push_back({owner.Life(), std::move(listener)});
    connections_ = std::move(next);
  }

  /// `button.clicked.Connect(shop, &Shop::OnBuy)`
  template <class Owner, class Base>
  void Connect(Owner& owner, void (Base::*method)(Args...)) {
    Connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  void DisconnectAll() { connections_.reset(); }

  void Emit(Args... args) const {
    const std::shared_ptr<const Connections> walked = connections_;
    if (!walked) return;
    for (const Connection& connection : *walked) {
      if (connection.owner.Alive()) connection.listener(args...);
    }
  }

private:
  struct Connection {
    Pulse owner;
    std::function<void(Args...)> listener;
  };
  using Connections = std::vector<Connection>;

  /// Replaced and never changed, because a listener may connect another while the list is walked.
  std::shared_ptr<const Connections> connections_;
};

} // namespace zestova
