#pragma once

#include "engine/core/handle.h"

#include <vector>

namespace zestova {

class CustomerController;
class MainGameController;
class Object;

/// A hidden figure for everyone in customers.json.
std::vector<Handle<CustomerController>> AddCustomers(Object& world, MainGameController& controller);

} // namespace zestova
