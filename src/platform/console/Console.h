#pragma once

#include "platform/console/ConsoleArgs.h"
#include "platform/console/ConsoleEnumRegistry.h"
#include "platform/console/ConsoleResult.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quillon {

using ConsoleSuggestions = std::function<std::vector<std::string>()>;

namespace ConsoleDetail {

struct Param {
    std::string typeName;
    std::string name;
    bool optional = false;
    ConsoleSuggestions suggestions;
};

struct Command {
    std::string name;
    const void* owner = nullptr;
    std::string help;
    std::vector<Param> params;
    // Parses the (already counted) arguments and runs the command. False with the fault in
    // `text`; true with the returned value's text.
    std::function<bool(const std::vector<std::string>& args, std::string& text)> run;
};

} // namespace ConsoleDetail

// Extra details of one command, chained after Console::Register.
class ConsoleCommandOptions {
public:
    explicit ConsoleCommandOptions(std::shared_ptr<ConsoleDetail::Command> command)
        : _command(std::move(command)) {}

    ConsoleCommandOptions& Help(std::string text);
    // Names shown in help and usage for each parameter, in order.
    ConsoleCommandOptions& ParamNames(std::vector<std::string> names);
    // Completion candidates for one argument, numbered from 1 as in error messages. Enum and bool
    // arguments suggest their values without this.
    ConsoleCommandOptions& Suggest(int argument, ConsoleSuggestions suggestions);

private:
    std::shared_ptr<ConsoleDetail::Command> _command;
};

// The developer console's command registry: commands are named methods of objects or free
// callables taking int, float, bool, std::string (or string_view), registered enums, or a
// trailing std::optional of these. Execute() runs a typed line and never throws.
//
// A command registered with an owner refers to it: the owner calls Unregister(this) before it
// goes away. Registering a name again replaces the command.
class Console {
public:
    using OutputSink = std::function<void(std::string_view line)>;

    Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    template <class T, class M>
    requires std::is_member_function_pointer_v<M> ConsoleCommandOptions Register(std::string name, T& owner,
                                                                                 M method);
    template <class T, class M>
    requires std::is_member_function_pointer_v<M> ConsoleCommandOptions Register(std::string name, T* owner,
                                                                                 M method) {
        return Register(std::move(name), *owner, method);
    }
    template <class F, class O = void>
    requires(!std::is_member_function_pointer_v<F>) ConsoleCommandOptions
        Register(std::string name, F callable, const O* owner = nullptr);

    // Names accepted for an enum's arguments (matched exactly, else ignoring case) and shown
    // for its return values. Register before the commands that use it.
    template <class E>
    void RegisterEnum(const std::vector<std::pair<std::string, E>>& names) {
        _enums.Register(names);
    }

    template <class O>
    void Unregister(const O* owner) {
        UnregisterOwner(IdentityOf(owner));
    }
    bool UnregisterCommand(std::string_view name);

    bool HasCommand(std::string_view name) const;
    std::vector<std::string> commandNames() const; // sorted
    // "LoadStage <zoneNumber:int> <levelNumber:int>"; empty for an unknown command.
    std::string Usage(std::string_view name) const;

    ConsoleResult Execute(std::string_view line);

    // Candidates for the word being typed at the end of `line`: command names for the first
    // word, else that argument's suggestions; matched by prefix ignoring case.
    std::vector<std::string> Complete(std::string_view line) const;

    // For commands: inside Execute the line goes into the result's output; outside (a command's
    // later work) it goes to the output sink, stdout unless set.
    void Print(std::string_view line);
    void SetOutputSink(OutputSink sink) { _sink = std::move(sink); }

private:
    template <class O>
    static const void* IdentityOf(const O* owner) {
        if constexpr (std::is_polymorphic_v<O>) {
            return owner ? dynamic_cast<const void*>(owner) : nullptr;
        } else {
            return owner;
        }
    }

    template <class R, class Fn, class... A>
    ConsoleCommandOptions Add(std::string name, const void* owner, Fn fn,
                              std::type_identity<std::tuple<A...>>);
    template <class P>
    ConsoleDetail::Param MakeParam(const std::string& command, std::size_t index) const;

    ConsoleCommandOptions Insert(std::shared_ptr<ConsoleDetail::Command> command);
    void UnregisterOwner(const void* owner);
    const ConsoleDetail::Command* Find(std::string_view name) const;
    std::string Help(const std::optional<std::string>& command) const;

    std::map<std::string, std::shared_ptr<ConsoleDetail::Command>, std::less<>> _commands;
    ConsoleEnumRegistry _enums;
    std::vector<std::string>* _capture = nullptr;
    OutputSink _sink;
};

template <class T, class M>
requires std::is_member_function_pointer_v<M> ConsoleCommandOptions Console::Register(std::string name,
                                                                                      T& owner, M method) {
    using Traits = ConsoleDetail::MethodTraits<M>;
    static_assert(std::is_base_of_v<typename Traits::Class, T>,
                  "Register: the method must belong to the owner");
    T* target = &owner;
    auto call = [target, method](auto&&... args) ->
        typename Traits::Return { return (target->*method)(std::forward<decltype(args)>(args)...); };
    return Add<typename Traits::Return>(std::move(name), IdentityOf(target), std::move(call),
                                        std::type_identity<typename Traits::Args>{});
}

template <class F, class O>
requires(!std::is_member_function_pointer_v<F>) ConsoleCommandOptions Console::Register(std::string name,
                                                                                        F callable,
                                                                                        const O* owner) {
    using Traits = ConsoleDetail::CallableTraits<std::decay_t<F>>;
    return Add<typename Traits::Return>(std::move(name), IdentityOf(owner), std::move(callable),
                                        std::type_identity<typename Traits::Args>{});
}

template <class P>
ConsoleDetail::Param Console::MakeParam(const std::string& command, std::size_t index) const {
    using Traits = ConsoleDetail::ArgTraits<P>;
    if constexpr (ConsoleDetail::NeedsEnumNames<P>()) {
        if (_enums.Find(ConsoleDetail::EnumTypeOf<P>()) == nullptr) {
            throw std::logic_error("console: " + command + ": parameter " + std::to_string(index + 1) +
                                   " is the enum " + ConsoleTypeName(ConsoleDetail::EnumTypeOf<P>()) +
                                   ", whose names are not registered (RegisterEnum first)");
        }
    }
    const ConsoleEnumRegistry* enums = &_enums;
    return ConsoleDetail::Param{Traits::TypeName(_enums), "", ConsoleDetail::IsOptional<P>::value,
                                [enums] { return Traits::Suggestions(*enums); }};
}

template <class R, class Fn, class... A>
ConsoleCommandOptions Console::Add(std::string name, const void* owner, Fn fn,
                                   std::type_identity<std::tuple<A...>>) {
    using ConsoleDetail::Stored;
    static_assert(ConsoleDetail::OptionalsTrail<Stored<A>...>(),
                  "console: only trailing parameters may be std::optional");

    auto command = std::make_shared<ConsoleDetail::Command>();
    command->name = name;
    command->owner = owner;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (command->params.push_back(MakeParam<Stored<A>>(name, I)), ...);
    }
    (std::index_sequence_for<A...>{});

    const ConsoleEnumRegistry* enums = &_enums;
    command->run = [fn = std::move(fn), enums](const std::vector<std::string>& args,
                                               std::string& text) mutable {
        std::tuple<Stored<A>...> values{};
        bool parsed = [&]<std::size_t... I>(std::index_sequence<I...>) {
            [[maybe_unused]] auto parseOne = [&](auto index, auto& value) {
                constexpr std::size_t kIndex = decltype(index)::value;
                if (kIndex >= args.size()) {
                    return true; // a left-out optional argument
                }
                auto problem = ConsoleDetail::ArgTraits<std::remove_cvref_t<decltype(value)>>::Parse(
                    args[kIndex], *enums, value);
                if (problem) {
                    text = "argument " + std::to_string(kIndex + 1) + " \"" + args[kIndex] + "\" " + *problem;
                }
                return !problem;
            };
            return (parseOne(std::integral_constant<std::size_t, I>{}, std::get<I>(values)) && ...);
        }
        (std::index_sequence_for<A...>{});
        if (!parsed) {
            return false;
        }
        auto call = [&]<std::size_t... I>(std::index_sequence<I...>)->R {
            return fn(static_cast<A>(std::get<I>(values))...);
        };
        if constexpr (std::is_void_v<R>) {
            call(std::index_sequence_for<A...>{});
            text.clear();
        } else {
            text = ConsoleDetail::ReturnText<std::remove_cvref_t<R>>(call(std::index_sequence_for<A...>{}),
                                                                     *enums);
        }
        return true;
    };
    return Insert(std::move(command));
}

} // namespace Quillon
