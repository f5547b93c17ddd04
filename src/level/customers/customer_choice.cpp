/*
 * Gathers the customers in a run by their tag, and picks among them for an item by order of
 * arrival.
 */
#include "level/customers/customer_choice.h"

#include "engine/scene/run.h"
#include "level/customers/customer_controller.h"

namespace zestova {

std::vector<CustomerController*> CustomersInPlay(const Run& run) {
  std::vector<CustomerController*> customers;
  for (const Object* figure : run.FindTagged(CustomerController::kTag)) {
    customers.push_back(&figure->Require<CustomerController>());
  }
  return customers;
}

CustomerController* ChooseCustomer(const Run& run, std::string_view productCode) {
  CustomerController* first = nullptr;
  for (CustomerController* customer : CustomersInPlay(run)) {
    if (!customer->isOnSeat || customer->currentCustomerPatience <= 0 || !customer->Owes(productCode)) continue;
    // Of two customers created at 12 and 9, the one from 9 wins; on equal times the one found
    // first stays.
    if (!first || customer->creationTime < first->creationTime) first = customer;
  }
  return first;
}

} // namespace zestova
