target_compile_options(${target} PRIVATE -Wno-missing-field-initializers)
