# Helpers of the cases about the files users hand the meter, beside lib.sh (source it after):
#   desk_link_settings DIR INI ALERTS DIR/repo holds Kovarine.ini and Kovarine.alerts (printf
#                                     formats), DIR/conf links to them as a dotfile manager does:
#                                     Kovarine.ini by a relative link, Kovarine.alerts by an
#                                     absolute one
#   desk_expect_links_kept NAME DIR KEYS VALUES
#                                     after a closing: both links as they were, the target's KEYS
#                                     (a regex of key names) with VALUES (Key=v|...) in twelve CR
#                                     LF lines, and nothing beside them but the lock file

desk_link_settings() {
  local dir=$1
  mkdir -p "$dir/repo" "$dir/conf"
  # shellcheck disable=SC2059
  printf "$2" >"$dir/repo/Kovarine.ini"
  # shellcheck disable=SC2059
  printf "$3" >"$dir/repo/Kovarine.alerts"
  ln -s ../repo/Kovarine.ini "$dir/conf/Kovarine.ini"
  ln -s "$dir/repo/Kovarine.alerts" "$dir/conf/Kovarine.alerts"
}

desk_expect_links_kept() {
  local name=$1 dir=$2 keys=$3 values=$4 target=$2/repo/Kovarine.ini
  desk_expect_eq "$name: both are still the links they were" "../repo/Kovarine.ini $dir/repo/Kovarine.alerts" \
    "$(readlink "$dir/conf/Kovarine.ini") $(readlink "$dir/conf/Kovarine.alerts")"
  desk_expect_eq "$name: the settings target written whole" "$values|12" \
    "$(grep -E "^($keys)=" "$target" | tr -d '\r' | paste -sd'|')|$(grep -c $'\r$' "$target")"
  desk_expect_eq "$name: nothing else in either folder but the lock" \
    "Kovarine.alerts Kovarine.ini Kovarine.lock|Kovarine.alerts Kovarine.ini" \
    "$(ls -A "$dir/conf" | paste -sd' ')|$(ls -A "$dir/repo" | paste -sd' ')"
}
