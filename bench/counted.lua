-- The counted loop of counted.prg in Lua, with locals and a numeric for: 100 loops of 30,000
-- passes.
local a, b, c, d = 0, 0, 0, 0
for k = 1, 100 do
  a = 0
  b = 0
  for i = 1, 30000 do
    a = a + 1
    b = b + 1
    if a > 100 then
      c = 1
    else
      d = 1
    end
  end
end
