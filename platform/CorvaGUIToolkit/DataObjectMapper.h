#pragma once

#include <map>
#include <vector>

#include <QByteArray>
#include <QPointer>
#include <QVariant>

class QObject;

namespace CorvaGUIToolkit {

// Numbered values bound to properties of objects: storing a value under a
// number writes it into every property bound to that number, and an object
// bound later takes the value at once. A class mixes it in to drive widgets
// and actions from its state; objects that go away drop out of the bindings
// by themselves. Not thread-safe: use it on the objects' thread.
class CDataObjectMapper
{
public:
    CDataObjectMapper() = default;
    virtual ~CDataObjectMapper() = default;
    CDataObjectMapper(const CDataObjectMapper&) = delete;
    CDataObjectMapper& operator=(const CDataObjectMapper&) = delete;

    // A null object makes a value-only entry for the number.
    void AddMapping(unsigned int number, const QByteArray& property, QObject* object);
    // Drops every binding of the object.
    void RemoveMapping(QObject* object);
    // Stores the value and writes it into the bound properties. False when
    // the number already held an equal value.
    bool SetMappedValue(unsigned int number, const QVariant& value);
    // Invalid for a number without a value.
    QVariant GetMappedValue(unsigned int number) const;

private:
    struct Binding
    {
        QByteArray property;
        QPointer<QObject> object;
    };

    std::map<unsigned int, QVariant> m_mapValues;
    std::map<unsigned int, std::vector<Binding>> m_mapBindings;
};

}  // namespace CorvaGUIToolkit
