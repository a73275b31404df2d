-- Twin of pieces.tpl: each round makes a new string of the text so far
-- and the piece, as the template's concatenation does.
local piece = "0123456789abcdef"
local round = 0
while round < 6 do
  piece = piece .. piece
  round = round + 1
end
local text = ""
round = 0
while round < 1000 do
  text = text .. piece
  round = round + 1
end
print(text)
