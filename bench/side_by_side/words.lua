-- Twin of words.tpl. A template list of words is a string: each round of
-- `for` takes its FIRST word and steps on to its NEXT, both new strings.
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

local words = "kestrel heron alder birch oak willow maple rowan ash elm yew hazel lime pine fir beech"
local rounds = 20000
local round = 0
local count = 0
local line
while round < rounds do
  line = ""
  local cursor = words
  while cursor ~= "" do
    local w = first(cursor)
    if w < "m" then
      line = line .. string.upper(w) .. ","
      count = count + 1
    elseif w == "oak" then
      count = count + 2
    else
      line = line .. w
    end
    cursor = next_words(cursor)
  end
  round = round + 1
end
print(count .. " " .. line)
