// Compiled without run-time type information (tests/CMakeLists.txt).
#include "tests/qt/object_without_type_information.h"

namespace {

// Its virtual table is emitted here, without a type.
class Foreign : public QObject {};

}  // namespace

void DeleteWithoutTypeInformation::operator()(QObject* object) const { delete object; }

ObjectWithoutTypeInformation MakeObjectWithoutTypeInformation() {
  return ObjectWithoutTypeInformation(new Foreign);
}
