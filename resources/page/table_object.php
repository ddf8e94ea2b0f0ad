<?php
//@ The object that serves one MySQL table of the page, made before the page's document
//@ starts and kept under the table's id, so that two tables on one page, or the site's
//@ own PHP, never meet. Up to MOST_ROWS_IN_PAGE rows it writes them into the table as
//@ the page is served; above that the table asks the page itself (?foldgrid=ID) for each
//@ page of rows, and the object answers with JSON from prepared statements.
//@
//@ The generator writes the settings in as PHP literals where a value stands; as it
//@ stands the file holds a new table's settings. Run by itself it answers nothing, as a
//@ page does that is not asked for rows.
$GLOBALS['foldgrid']['$ID$'] = new class('$ID$')
{
   const MOST_ROWS_IN_PAGE = 1000;
   const MOST_ROWS_PER_REQUEST = 1000;
   private $server = /*=server*/''/*=*/;
   private $user = /*=user*/''/*=*/;
   private $password = /*=password*/''/*=*/;
   private $database = /*=database*/''/*=*/;
   private $sql = /*=sql*/'SELECT * FROM '/*=*/;
   private $orderable = array(/*=orderable*/0, 1, 2/*=*/);
   private $searchable = array(/*=searchable*/0, 1, 2/*=*/);
   private $target = /*=target*/null/*=*/;
//@ if grouped
   private $groupColumn = /*=groupColumn*/0/*=*/;
//@ end
   private $id;
   private $db = null;
   private $rows = null;

   public function __construct($id)
   {
      $this->id = $id;
   }

   // Answers this table's requests for rows with JSON and nothing else.
   public function Answer()
   {
      if (!isset($_GET['foldgrid']) || $_GET['foldgrid'] !== $this->id)
      {
         return;
      }
      $answer = array('draw' => self::Whole($_GET, 'draw', 0), 'recordsTotal' => 0, 'recordsFiltered' => 0, 'data' => array());
      try
      {
         $this->Connect();
         $answer = array_merge($answer, $this->Page($_GET));
      }
      catch (Throwable $e)
      {
         $this->Log($e->getMessage());
      }
      header('Content-Type: application/json; charset=utf-8');
      echo json_encode($answer, JSON_UNESCAPED_UNICODE | JSON_UNESCAPED_SLASHES);
      exit;
   }

   // The table's own attributes: none when its rows are in the page, the switch to
   // server-side processing when there are too many to send at once.
   public function Open()
   {
      try
      {
         $this->Connect();
      }
      catch (Throwable $e)
      {
         $this->Log($e->getMessage());
         return '';
      }
      $uncounted = null;
      try
      {
         if ($this->CountUpTo(self::MOST_ROWS_IN_PAGE + 1) > self::MOST_ROWS_IN_PAGE)
         {
            return ' data-server-side="true" data-processing="true" data-ajax="?foldgrid=$ID$"';
         }
      }
      catch (Throwable $e)
      {
         // A query that works only as it stands, not as a derived table, still gives its rows.
         $uncounted = $e->getMessage();
      }
      try
      {
         $this->rows = mysqli_query($this->db, $this->sql);
         if ($uncounted !== null)
         {
            $this->Log('the rows cannot be counted, so all of them go into the page: ' . $uncounted);
         }
      }
      catch (Throwable $e)
      {
         $this->Log($e->getMessage());
      }
      return '';
   }

   public function Rows()
   {
      if ($this->rows instanceof mysqli_result)
      {
         while ($row = mysqli_fetch_row($this->rows))
         {
            echo "   <tr>\n";
            foreach ($row as $cell)
            {
               echo "      <td>" . $this->Cell($cell) . "</td>\n";
            }
            echo "   </tr>\n";
         }
         mysqli_free_result($this->rows);
      }
      if ($this->db)
      {
         mysqli_close($this->db);
      }
   }

   private function Connect()
   {
      mysqli_report(MYSQLI_REPORT_ERROR | MYSQLI_REPORT_STRICT);
      $db = mysqli_init();
      // Set before connecting, so that non-ASCII user and database names arrive as typed.
      mysqli_options($db, MYSQLI_SET_CHARSET_NAME, 'utf8mb4');
      mysqli_real_connect($db, $this->server, $this->user, $this->password, $this->database);
      $this->db = $db;
   }

   private function Log($message)
   {
      error_log('Foldgrid table ' . $this->id . ': ' . $message);
   }

   // The designer's query as a derived table; the line ends keep a trailing comment inside.
   private function From()
   {
      return " FROM (\n" . rtrim($this->sql, "; \t\r\n") . "\n) AS fg_rows";
   }

   private function CountUpTo($limit)
   {
      return $this->Single('SELECT COUNT(*) FROM (SELECT 1' . $this->From() . ' LIMIT ' . $limit . ') AS fg_count');
   }

   private function Single($sql)
   {
      $statement = mysqli_prepare($this->db, $sql);
      mysqli_stmt_execute($statement);
      $row = mysqli_fetch_row(mysqli_stmt_get_result($statement));
      mysqli_stmt_close($statement);
      return (int)$row[0];
   }

   // One page of rows for the server-side protocol's request.
   private function Page(array $request)
   {
      $start = self::Whole($request, 'start', 0);
      $length = min(self::Whole($request, 'length', self::MOST_ROWS_PER_REQUEST), self::MOST_ROWS_PER_REQUEST);
      $statement = mysqli_prepare($this->db, 'SELECT *' . $this->From());
      $fields = mysqli_fetch_fields(mysqli_stmt_result_metadata($statement));
      mysqli_stmt_close($statement);
      $order = $this->Order($request, count($fields));
      list($where, $patterns) = $this->Where($request, $fields);
//@ if columnSearch
      list($where, $patterns) = $this->ColumnWhere($request, $fields, $where, $patterns);
//@ end
      $total = $this->Single('SELECT COUNT(*)' . $this->From());
      if ($where === '')
      {
         $filtered = $total;
         $rows = $this->Slice($order, $start, $length, $total);
      }
      else
      {
         // The filtered count comes from the same pass over the rows as the page.
         $rows = $this->Fetch('SELECT SQL_CALC_FOUND_ROWS *' . $this->From() . $where . self::OrderBy($order, false), $patterns, $start, $length);
         $filtered = $this->Single('SELECT FOUND_ROWS()');
      }
      $data = array();
      foreach ($rows as $row)
      {
         $data[] = array_map(array($this, 'Cell'), $row);
      }
      return array('recordsTotal' => $total, 'recordsFiltered' => $filtered, 'data' => $data);
   }

   // A page nearer the end is read backwards from the end, which costs the server no more
   // than the first page.
   private function Slice(array $order, $start, $length, $total)
   {
      $length = min($length, max(0, $total - $start));
      if ($length == 0)
      {
         return array();
      }
      $after = $total - $start - $length;
      if ($order && $after < $start)
      {
         return array_reverse($this->Fetch('SELECT *' . $this->From() . self::OrderBy($order, true), array(), $after, $length));
      }
      return $this->Fetch('SELECT *' . $this->From() . self::OrderBy($order, false), array(), $start, $length);
   }

   private function Fetch($sql, array $patterns, $offset, $count)
   {
      $statement = mysqli_prepare($this->db, $sql . ' LIMIT ?, ?');
      $values = array_merge($patterns, array($offset, $count));
      mysqli_stmt_bind_param($statement, str_repeat('s', count($patterns)) . 'ii', ...$values);
      mysqli_stmt_execute($statement);
      $rows = mysqli_fetch_all(mysqli_stmt_get_result($statement), MYSQLI_NUM);
      mysqli_stmt_close($statement);
      return $rows;
   }

   // The requested order as column positions, only columns that exist and may be ordered,
   // with the first column last so that equal values keep one order from page to page.
   private function Order(array $request, $fieldCount)
   {
      $order = array();
      $entries = isset($request['order']) && is_array($request['order']) ? $request['order'] : array();
      foreach ($entries as $entry)
      {
         $column = is_array($entry) ? self::Whole($entry, 'column', -1) : -1;
         $direction = is_array($entry) && isset($entry['dir']) ? $entry['dir'] : '';
         if (in_array($column, $this->orderable, true) && $column < $fieldCount && ($direction === 'asc' || $direction === 'desc') && !isset($order[$column + 1]))
         {
            $order[$column + 1] = $direction === 'desc';
         }
      }
//@ if grouped
      $order = $this->GroupFirst($order, $fieldCount);
//@ end
      if ($order && !isset($order[1]))
      {
         $order[1] = false;
      }
      return $order;
   }

//@ if grouped
   // Grouped rows: the group column comes first, in the direction asked for it (ascending
   // when it is not asked for, or may not be ordered), so that each group's rows stay
   // together within every page.
   private function GroupFirst(array $order, $fieldCount)
   {
      if ($this->groupColumn >= $fieldCount)
      {
         return $order;
      }
      $position = $this->groupColumn + 1;
      $first = array($position => isset($order[$position]) ? $order[$position] : false);
      unset($order[$position]);
      return $first + $order;
   }

//@ end
   private static function OrderBy(array $order, $backwards)
   {
      $terms = array();
      foreach ($order as $position => $descending)
      {
         $terms[] = $position . ($descending !== $backwards ? ' DESC' : ' ASC');
      }
      return $terms ? ' ORDER BY ' . implode(', ', $terms) : '';
   }

   // Every word of the search must be found in one of the searchable columns, as the table
   // searches the rows it holds itself; "%", "_" and "\" in a word match only themselves.
   private function Where(array $request, array $fields)
   {
      $search = isset($request['search']['value']) && is_string($request['search']['value']) ? $request['search']['value'] : '';
      preg_match_all('/"[^"]+"|[^ ]+/', $search, $matches);
      $words = array_unique(str_replace('"', '', $matches[0]));
      $words = array_filter($words, 'strlen');
      if (!$words)
      {
         return array('', array());
      }
      $names = array();
      foreach ($this->searchable as $column)
      {
         if ($column < count($fields))
         {
            $names[] = '`' . str_replace('`', '``', $fields[$column]->name) . '`';
         }
      }
      $groups = array();
      $patterns = array();
      foreach ($words as $word)
      {
         $like = '%' . strtr($word, array('!' => '!!', '%' => '!%', '_' => '!_')) . '%';
         $tests = array();
         foreach ($names as $name)
         {
            $tests[] = $name . " LIKE ? ESCAPE '!'";
            $patterns[] = $like;
         }
         $groups[] = $tests ? '(' . implode(' OR ', $tests) . ')' : '0';
      }
      return array(' WHERE ' . implode(' AND ', $groups), $patterns);
   }
//@ if columnSearch

   // Each column's own search, on that column alone, by the same word rule as the search of
   // the whole table; only columns that are searchable and exist are searched.
   private function ColumnWhere(array $request, array $fields, $where, array $patterns)
   {
      $columns = isset($request['columns']) && is_array($request['columns']) ? $request['columns'] : array();
      $tests = array();
      foreach ($this->searchable as $column)
      {
         $search = isset($columns[$column]['search']['value']) && is_string($columns[$column]['search']['value']) ? $columns[$column]['search']['value'] : '';
         if ($search === '' || $column >= count($fields))
         {
            continue;
         }
         $name = '`' . str_replace('`', '``', $fields[$column]->name) . '`';
         preg_match_all('/"[^"]+"|[^ ]+/', $search, $matches);
         $words = array_filter(array_unique(str_replace('"', '', $matches[0])), 'strlen');
         foreach ($words as $word)
         {
            $tests[] = $name . " LIKE ? ESCAPE '!'";
            $patterns[] = '%' . strtr($word, array('!' => '!!', '%' => '!%', '_' => '!_')) . '%';
         }
      }
      if (!$tests)
      {
         return array($where, $patterns);
      }
      return array(($where === '' ? ' WHERE ' : $where . ' AND ') . implode(' AND ', $tests), $patterns);
   }
//@ end

   // A cell as text in the page; a value that begins with a web address is a link.
   private function Cell($value)
   {
      $text = htmlspecialchars((string)$value, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
      if ($this->target === null || !preg_match('~^[\x00-\x20]*https?://~i', (string)$value))
      {
         return $text;
      }
      return "<a href='" . $text . "' target='" . htmlspecialchars($this->target, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8') . "'>" . $text . "</a>";
   }

   // A whole number from the request (beyond the largest integer, the largest), or the
   // default when the value is anything else.
   private static function Whole(array $values, $name, $default)
   {
      return isset($values[$name]) && is_string($values[$name]) && preg_match('/\A[0-9]+\z/', $values[$name]) ? (int)$values[$name] : $default;
   }
};
$GLOBALS['foldgrid']['$ID$']->Answer();
?>
