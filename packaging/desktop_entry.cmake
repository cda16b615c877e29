# Writes the installed desktop entry at install time. Its Exec line names the launcher by its
# installed path, quoted as freedesktop.org's desktop entry format asks, so that a prefix
# holding blanks or reserved characters still names one program: inside the quotes `"`, `` ` ``,
# `$` and `\` are escaped with a backslash, then the value's own rule doubles every backslash,
# and a `%` that is no field code is written `%%`.
# In: KOVARINE_LAUNCHER (the launcher's installed path), KOVARINE_ENTRY_IN (the template),
# KOVARINE_ENTRY_OUT (the entry to write).
set(argument "${KOVARINE_LAUNCHER}")
string(REPLACE "\\" "\\\\" argument "${argument}")
string(REPLACE "\"" "\\\"" argument "${argument}")
string(REPLACE "`" "\\`" argument "${argument}")
string(REPLACE "$" "\\$" argument "${argument}")
string(REPLACE "\\" "\\\\" argument "${argument}")
string(REPLACE "%" "%%" argument "${argument}")
set(KOVARINE_LAUNCHER_EXEC "\"${argument}\"")
configure_file("${KOVARINE_ENTRY_IN}" "${KOVARINE_ENTRY_OUT}" @ONLY)
message(STATUS "Installing: ${KOVARINE_ENTRY_OUT}")
