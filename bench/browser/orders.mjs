// Made-up orders in the shape of the bundled sample: eight columns of text, numbers,
// dates, formatted amounts and a link, the same rows on every run; the database tables
// are made of the same names.

export const kFirst = ['Anna', 'Ben', 'Carla', 'David', 'Elif', 'Felix', 'Greta', 'Hugo', 'Ines', 'Jonas', 'Klara',
  'Luis', 'Mia', 'Noah', 'Olga', 'Zoë', 'Björn', 'Chloé', 'Łukasz'];
export const kLast = ['Andersen', 'Becker', 'Costa', 'Dubois', 'Fischer', 'García', 'Kowalski', 'Novak', "O'Brien",
  'Rossi', 'Schmidt', 'Tanaka', 'Weber', 'Yilmaz'];
export const kCities = ['Amsterdam', 'Berlin', 'Dublin', 'Kraków', 'Lisbon', 'München', 'Oslo', 'São Paulo', 'Zürich'];
export const kProducts = [['Espresso machine', 249], ['Coffee grinder', 89.5], ['Tea kettle', 54],
  ["Chef's knife", 119], ['Cutting board', 24.99], ['Stand mixer', 399], ['Toaster', 45.5], ['Rice cooker', 98]];

// Title|type|orderable|searchable|visible|priority, as the sample table has them.
export const kOrderColumns = [
  'Order|num|true|true|true|1',
  'Customer|string|true|true|true|2',
  'City|string|true|true|true|5',
  'Date|date|true|true|true|3',
  'Product|string|true|true|true|6',
  'Qty|num|true|false|true|7',
  'Amount|num-fmt|true|true|true|4',
  'Details|string|false|false|true|8',
];

// A search that matches about one row in nine.
export const kSearchText = 'Kraków';

// A small generator of its own, so that every run and every size starts the same.
function Random(seed) {
  let state = seed >>> 0;
  return (n) => {
    state = (state + 0x6D2B79F5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return (((t ^ (t >>> 14)) >>> 0) % n);
  };
}

const Money = (value) => '$' + value.toLocaleString('en-US', { minimumFractionDigits: 2, maximumFractionDigits: 2 });

// count rows of eight fields, as arrays of texts.
export function OrderRows(count) {
  const random = Random(20230417);
  const start = Date.UTC(2023, 0, 2);
  const rows = new Array(count);
  for (let i = 0; i < count; i++) {
    const order = 10248 + i;
    const [product, price] = kProducts[random(kProducts.length)];
    const quantity = [1, 1, 1, 2, 2, 3, 4, 6][random(8)];
    const day = new Date(start + Math.floor((i * 365) / Math.max(count, 1) + random(3)) * 86_400_000);
    rows[i] = [
      String(order),
      `${kFirst[random(kFirst.length)]} ${kLast[random(kLast.length)]}`,
      kCities[random(kCities.length)],
      day.toISOString().slice(0, 10),
      product,
      String(quantity),
      Money(price * quantity),
      `https://shop.example.com/orders/${order}`,
    ];
  }
  return rows;
}

export function OrdersCsv(count, { separator = ';', lineEnd = '\r\n' } = {}) {
  return OrderRows(count).map((row) => row.join(separator)).join(lineEnd) + lineEnd;
}
