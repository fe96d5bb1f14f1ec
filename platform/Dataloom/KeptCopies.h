#pragma once

#include <utility>

namespace Dataloom {

// The copy kept in copies under the key: made by make() once while the node
// exists, given back (erased) as soon as a look-up finds the node gone. Null
// when the node is gone or no copy could be made. Copies is a map whose
// values are owning pointers that give the copy back when they go.
template <class Copies, class Make>
typename Copies::mapped_type::pointer KeptCopy(Copies& copies, const typename Copies::key_type& key, bool exists,
                                               Make make)
{
    if (!exists) {
        copies.erase(key);
        return nullptr;
    }
    const auto found = copies.find(key);
    if (found != copies.end())
        return found->second.get();
    typename Copies::mapped_type copy = make();
    if (!copy)
        return nullptr;
    return copies.emplace(key, std::move(copy)).first->second.get();
}

}  // namespace Dataloom
