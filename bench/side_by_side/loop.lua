-- Twin of loop.tpl. The template's literal 65521 is -15 in 16 bits; its
-- remainder takes the sign of the left operand, which is never negative
-- here, so Lua's % 15 gives the same numbers.
local function first(s)
  local blank = s:find(" ", 1, true)
  if blank then return s:sub(1, blank - 1) end
  return s
end

local function next_words(s)
  local blank = s:find(" ", 1, true)
  if not blank then return "" end
  local rest = s:find("[^ ]", blank)
  if not rest then return "" end
  return s:sub(rest)
end

local rounds = 1000 * 1000
local i, n, s, w = 0, 0, nil, nil
while i < rounds do
  n = (n * 31 + i) % 15
  s = "alpha beta" .. " gamma"
  w = string.upper(first(next_words(s)))
  i = i + 1
end
print(n .. " " .. w)
