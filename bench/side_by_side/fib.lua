-- Twin of fib.tpl: routines and their result are globals there, so they
-- are globals here too.
function fib(n)
  local a
  if n < 2 then
    result = n
  else
    fib(n - 1)
    a = result
    fib(n - 2)
    result = a + result
  end
end

result = 0
fib(30)
print(result)
