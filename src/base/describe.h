#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

/// A class or struct whose members are listed with BOOST_DESCRIBE_CLASS or BOOST_DESCRIBE_STRUCT.
template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

namespace detail {

template <template <class...> class List, class... Members, class Visit>
void VisitMembers(List<Members...>, Visit& visit) {
    (visit(Members::name, Members::pointer), ...);
}

inline constexpr unsigned kAllMembers = boost::describe::mod_any_access | boost::describe::mod_inherited;

} // namespace detail

/// Calls `visit(name, pointer to member)` for each listed field of T, those of its listed bases first.
template <Described T, class Visit>
void ForEachField(Visit visit) {
    detail::VisitMembers(boost::describe::describe_members<T, detail::kAllMembers>{}, visit);
}

/// The same for each listed member function.
template <Described T, class Visit>
void ForEachFunction(Visit visit) {
    detail::VisitMembers(boost::describe::describe_members<T, detail::kAllMembers | boost::describe::mod_function>{},
                         visit);
}
