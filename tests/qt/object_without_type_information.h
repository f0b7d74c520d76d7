// An object as a library built without run-time type information makes it (the web engine is
// one): its virtual table names no type, so the sanitizers' vptr check fails any member call or
// cast that our code, compiled with the check, makes on it.
#pragma once

#include <QObject>
#include <memory>

// Deletes the object where it was made, as its own library would (a deletion is a call too).
struct DeleteWithoutTypeInformation {
  void operator()(QObject* object) const;
};
using ObjectWithoutTypeInformation = std::unique_ptr<QObject, DeleteWithoutTypeInformation>;

ObjectWithoutTypeInformation MakeObjectWithoutTypeInformation();
