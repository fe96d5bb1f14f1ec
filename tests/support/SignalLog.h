#pragma once

#include <string>
#include <vector>

#include <QObject>

namespace corvane::test {

// The signals a test watches, by name, in the order they came. Dropping the
// log disconnects it.
class SignalLog
{
public:
    using Names = std::vector<std::string>;

    template <class Sender, class Owner>
    void Watch(Sender& sender, void (Owner::*signal)(), const char* name)
    {
        QObject::connect(&sender, signal, &m_context, [this, name] { m_names.push_back(name); });
    }

    // A signal with arguments, named by what namer makes of them.
    template <class Sender, class Owner, class... Args, class Namer>
    void Watch(Sender& sender, void (Owner::*signal)(Args...), Namer namer)
    {
        QObject::connect(&sender, signal, &m_context,
                         [this, namer](Args... args) { m_names.push_back(namer(args...)); });
    }

    // What came since the last take.
    Names Take()
    {
        Names taken;
        taken.swap(m_names);
        return taken;
    }

private:
    QObject m_context;
    Names m_names;
};

}  // namespace corvane::test
