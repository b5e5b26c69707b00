#pragma once

namespace zorvane {

/// A library of the system's, loaded by name when the game first needs it rather than with the program, and
/// its functions, found by name. It stays loaded for as long as the program runs.
class SharedLibrary {
public:
    /// Turns into a pointer to the function of that name, whatever its type.
    struct Symbol {
        void* Address;

        template <class Function>
        operator Function*() const {
            return reinterpret_cast<Function*>(Address);
        }
    };

    explicit SharedLibrary(const char* file);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// Null when there is no such function, and the library no longer usable.
    Symbol Find(const char* name);
    /// False when the file or one of the functions looked for is missing.
    bool IsUsable() const { return usable_; }

private:
    void* handle_;
    bool usable_;
};

}  // namespace zorvane
