# TREVKA_SANITIZER: "" (none), "address" (AddressSanitizer + UndefinedBehaviorSanitizer)
# or "thread" (ThreadSanitizer).
set(TREVKA_SANITIZER "" CACHE STRING "Sanitizer build: empty, address or thread")

if(TREVKA_SANITIZER STREQUAL "address")
  set(_san_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
elseif(TREVKA_SANITIZER STREQUAL "thread")
  set(_san_flags -fsanitize=thread -fno-omit-frame-pointer)
elseif(NOT TREVKA_SANITIZER STREQUAL "")
  message(FATAL_ERROR "Unknown TREVKA_SANITIZER '${TREVKA_SANITIZER}'")
endif()

if(_san_flags)
  add_compile_options(${_san_flags})
  add_link_options(${_san_flags})
endif()

# A libFuzzer build instruments every library the targets link, not just the targets,
# so coverage guidance sees the parsers themselves.
if(TREVKA_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
