#pragma once

#include "engine/core/handle.h"

#include <functional>
#include <vector>

namespace zestova {

/// Tells whoever has connected that something happened. A connection ends with its owner.
template <class... Args>
class Signal {
public:
  void Connect(const Referable& owner, std::function<void(Args...)> listener) {
    std::erase_if(connections_, [](const Connection& connection) { return !connection.owner.Alive(); });
    connections_.push_back({owner.Life(), std::move(listener)});
  }

  /// `button.clicked.Connect(shop, &Shop::OnBuy)`
  template <class Owner, class Base>
  void Connect(Owner& owner, void (Base::*method)(Args...)) {
    Connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  void DisconnectAll() { connections_.clear(); }

  void Emit(Args... args) const {
    // A listener may connect another, so walk a copy.
    for (const Connection& connection : std::vector(connections_)) {
      if (connection.owner.Alive()) connection.listener(args...);
    }
  }

private:
  struct Connection {
    Pulse owner;
    std::function<void(Args...)> listener;
  };
  std::vector<Connection> connections_;
};

} // namespace zestova
