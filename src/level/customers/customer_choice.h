#pragma once

#include <string_view>
#include <vector>

namespace zestova {

class CustomerController;
class Run;

/// Everyone who is walking in, seated or walking out.
std::vector<CustomerController*> CustomersInPlay(const Run& run);

/// Who gets an item: of the seated customers with patience left who are owed that code, the one who came first.
/// Null when nobody wants it.
CustomerController* ChooseCustomer(const Run& run, std::string_view productCode);

} // namespace zestova
