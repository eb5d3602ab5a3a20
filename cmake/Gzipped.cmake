# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Odova developers

include_guard(GLOBAL)

# Makes OUTPUT.gz in the build tree from SOURCE at build time, compressed as
# Debian wants it: most tightly, without the file's name and time, so the
# same text always gives the same bytes. The caller's target depends on it.
function(odova_gzipped source output)
    add_custom_command(OUTPUT ${output}.gz
                       COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output}
                       COMMAND gzip -9nf ${output}
                       DEPENDS ${source}
                       VERBATIM)
endfunction()
