// The floor's whole behaviour: the three results of the five inputs, rounded, on a press.
const number = (id) => Number.parseFloat(document.getElementById(id).value) || 0;
document.getElementById("Command1").addEventListener("click", () => {
  const speed = (number("Text1") * 6.28) / Math.round(number("Text2"));
  const results = [speed, (3 * number("Text3") ** 2) / (2 * speed * number("Text4")), number("Text5") / speed];
  results.forEach((result, i) => { document.getElementById(`Text${6 + i}`).value = String(Math.round(result)); });
});
