#pragma once
// Overload{lambdas...}: one callable of several lambdas, for std::visit.

template <class... F>
struct Overload : F... {
    using F::operator()...;
};
// Spelled out for clang 14, which deduces no aggregate's arguments by itself.
template <class... F>
Overload(F...) -> Overload<F...>;
