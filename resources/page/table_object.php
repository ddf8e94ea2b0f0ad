<?php
//@ The object that serves one MySQL table of the page, made before the page's document
//@ starts and kept under the table's id, so that two tables on one page, or the site's
//@ own PHP, never meet. Up to MOST_ROWS_IN_PAGE rows it writes them into the table as
//@ the page is served; above that the table asks the page itself (?foldgrid=ID) for each
//@ page of rows, and the object answers with JSON from prepared statements.
//@
//@ A plain table is read directly (FROM `table` WHERE ...), so that an engine that keeps
//@ its rows elsewhere (a sharding head) can hand the search, the order and the page to
//@ where the rows are; only custom SQL, or a fields list with computed fields, is read as
//@ a derived table. Every condition a request puts on the rows comes from Conditions().
//@
//@ The generator writes the settings in as PHP literals where a value stands; as it
//@ stands the file holds a new table's settings. Run by itself it answers nothing, as a
//@ page does that is not asked for rows.
$GLOBALS['foldgrid']['$ID$'] = new class('$ID$')
{
   const MOST_ROWS_IN_PAGE = 1000;
   const MOST_ROWS_PER_REQUEST = 1000;
//@ if exports
   // The most rows one request for exported rows gets (Copy, Excel, PDF, Print); CSV takes
   // every row, as the page writes them while it reads them.
   const MOST_ROWS_PER_EXPORT = 100000;
//@ end
//@ if kinds
   const MOST_LIST_VALUES = 500;
//@ end
   // A count of at least MANY_ROWS rows that takes longer than SLOW_COUNT seconds is kept for
   // COUNT_KEPT seconds, so that paging a very large table does not count it again each time.
   const MANY_ROWS = 100000;
   const SLOW_COUNT = 0.1;
   const COUNT_KEPT = 30;
   // A page further than this from both ends of an ordered table is found by its order key.
   const KEYSET_FROM = 10000;
   // The rows a search finds in a table of at least this many rows are counted in COUNT_PARTS
   // parts side by side.
   const COUNT_IN_PARTS_FROM = 1000000;
   const COUNT_PARTS = 4;
   // One server, or several separated by commas, tried in this order.
   private $server = /*=server*/''/*=*/;
   private $user = /*=user*/''/*=*/;
   private $password = /*=password*/''/*=*/;
   private $database = /*=database*/''/*=*/;
   // The designer's whole query: the rows written into the page, and custom SQL.
   private $sql = /*=sql*/'SELECT * FROM ``'/*=*/;
   // The plain table as an identifier, with its fields and filter; null for custom SQL.
   private $table = /*=table*/'``'/*=*/;
   private $fields = /*=fields*/'*'/*=*/;
   private $filter = /*=filter*/''/*=*/;
   private $orderable = array(/*=orderable*/0, 1, 2/*=*/);
   private $searchable = array(/*=searchable*/0, 1, 2/*=*/);
   private $target = /*=target*/null/*=*/;
//@ if exports
   private $titles = array(/*=titles*/'Column1', 'Column2', 'Column3'/*=*/);
//@ end
//@ if grouped
   private $groupColumn = /*=groupColumn*/0/*=*/;
//@ end
//@ if kinds
//@ The columns whose filter is a list, those whose filter is a range with how they compare,
//@ and the decimal mark of the texts that hold numbers.
   private $lists = array(/*=lists*/1/*=*/);
   private $ranges = array(/*=ranges*/2 => 'number'/*=*/);
   private $decimal = /*=decimal*/'.'/*=*/;
//@ end
   private $id;
   private $db = null;
   private $rows = null;
   private $connectedTo = null;
   private $noBackslashEscapes = null;
   private $source = null;
   private $indexes = null;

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
//@ if exports
      $export = isset($_GET['export']) && is_string($_GET['export']) ? $_GET['export'] : '';
      if ($export === 'csv' || $export === 'rows')
      {
         $this->Export($_GET, $export);
         exit;
      }
//@ end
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

   // The first of the named servers that takes the connection; each one that does not is
   // logged, and when none does, so is that.
   private function Connect()
   {
      mysqli_report(MYSQLI_REPORT_ERROR | MYSQLI_REPORT_STRICT);
      $servers = self::Servers($this->server);
      foreach ($servers as $server)
      {
         try
         {
            // A server that is down behind a silent network must not hold up the next one.
            $this->db = $this->Link($server, count($servers) > 1 ? 5 : null);
            $this->connectedTo = $server;
            return;
         }
         catch (Throwable $e)
         {
            if (count($servers) == 1)
            {
               throw $e;
            }
            $this->Log('server ' . $server . ': ' . $e->getMessage());
         }
      }
      throw new RuntimeException('none of the servers ' . implode(', ', $servers) . ' answered');
   }

   private function Link($server, $timeout = null)
   {
      $db = mysqli_init();
      // Set before connecting, so that non-ASCII user and database names arrive as typed.
      mysqli_options($db, MYSQLI_SET_CHARSET_NAME, 'utf8mb4');
      if ($timeout !== null)
      {
         mysqli_options($db, MYSQLI_OPT_CONNECT_TIMEOUT, $timeout);
      }
      mysqli_real_connect($db, $server, $this->user, $this->password, $this->database);
      return $db;
   }

   // The server setting's servers in order; one that names a single server is that server as typed.
   private static function Servers($setting)
   {
      if (strpos($setting, ',') === false)
      {
         return array($setting);
      }
      return array_values(array_filter(array_map('trim', explode(',', $setting)), 'strlen'));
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

   // The first value of the first row of a prepared statement, its "?" bound to values.
   private function Single($sql, array $values = array())
   {
      $statement = $this->Run($sql, $values);
      $row = mysqli_fetch_row(mysqli_stmt_get_result($statement));
      mysqli_stmt_close($statement);
      return $row[0];
   }

   private function Run($sql, array $values)
   {
      $statement = mysqli_prepare($this->db, $sql);
      if ($values)
      {
         mysqli_stmt_bind_param($statement, str_repeat('s', count($values)), ...$values);
      }
      mysqli_stmt_execute($statement);
      return $statement;
   }

   // What a request reads: the SELECT up to its conditions, the conditions that always hold
   // (the designer's filter), the fields, and each field's name as a condition names it;
   // described once a request.
   private function Source()
   {
      if ($this->source === null)
      {
         $this->source = $this->DescribedSource();
      }
      return $this->source;
   }

   private function DescribedSource()
   {
      if ($this->table !== null)
      {
         $base = $this->filter === '' ? array() : array("(\n" . $this->filter . "\n)");
         try
         {
            $source = $this->Described($this->fields, ' FROM ' . $this->table, $base, true);
            if (!in_array(null, $source['names'], true))
            {
               return $source;
            }
         }
         catch (Throwable $e)
         {
            // A filter that works only as the query stands (one that orders or limits) is read
            // through the whole query.
         }
      }
      return $this->Described('*', $this->From(), array(), false);
   }

   private function Described($fields, $from, array $base, $direct)
   {
      $statement = mysqli_prepare($this->db, 'SELECT ' . $fields . $from . self::Where($base));
      $described = mysqli_fetch_fields(mysqli_stmt_result_metadata($statement));
      mysqli_stmt_close($statement);
      $names = array();
      foreach ($described as $field)
      {
         // Read directly, a field is named by its column (a computed field has none).
         $name = $direct ? $field->orgname : $field->name;
         $names[] = $name === '' ? null : '`' . str_replace('`', '``', $name) . '`';
      }
      return array('select' => 'SELECT ' . $fields . $from, 'from' => $from, 'base' => $base,
         'fields' => $described, 'names' => $names, 'direct' => $direct);
   }

   private static function Where(array $tests)
   {
      return $tests ? ' WHERE ' . implode(' AND ', $tests) : '';
   }

   // One page of rows for the server-side protocol's request.
   private function Page(array $request)
   {
      $start = self::Whole($request, 'start', 0);
      $length = min(self::Whole($request, 'length', self::MOST_ROWS_PER_REQUEST), self::MOST_ROWS_PER_REQUEST);
      $source = $this->Source();
      $order = $this->Order($request, count($source['fields']));
      list($tests, $values) = $this->Conditions($request, $source['names']);
      $total = $this->Total($source);
      $rows = null;
      $first = $order && $start + $length <= self::MOST_ROWS_PER_REQUEST ? array($order, $start, $length) : null;
      $filtered = $tests ? $this->Found($source, $tests, $values, $total, $first, $rows) : $total;
      if ($rows === null)
      {
         $rows = $this->Slice($source, $tests, $values, $order, $start, $length, $filtered);
      }
      $data = array();
      foreach ($rows as $row)
      {
         $data[] = array_map(array($this, 'Cell'), $row);
      }
      $answer = array('recordsTotal' => $total, 'recordsFiltered' => $filtered, 'data' => $data);
//@ if kinds
      if (isset($request['lists']) && is_string($request['lists']))
      {
         $answer['lists'] = $this->Lists($request['lists'], $source);
      }
//@ end
      return $answer;
   }

   // The rows of the whole query, counted again only when the last count was quick or is old.
   private function Total(array $source)
   {
      $sql = 'SELECT COUNT(*)' . $source['from'] . self::Where($source['base']);
      $file = sys_get_temp_dir() . '/foldgrid-count-' . sha1(json_encode(array($this->server, $this->database, $this->user, $sql)));
      $kept = is_file($file) ? explode(' ', (string)@file_get_contents($file)) : array();
      if (count($kept) == 2 && (int)$kept[0] + self::COUNT_KEPT > time() && (int)$kept[0] <= time())
      {
         return (int)$kept[1];
      }
      $started = microtime(true);
      $total = (int)$this->Single($sql);
      if ($total >= self::MANY_ROWS && microtime(true) - $started > self::SLOW_COUNT)
      {
         // Written whole and then renamed, so that a reader never finds half of it.
         $part = @tempnam(dirname($file), 'foldgrid-');
         if ($part !== false && @file_put_contents($part, time() . ' ' . $total) !== false && !@rename($part, $file))
         {
            @unlink($part);
         }
      }
      return $total;
   }

   // The rows a search finds. In a large table the parts of its rows are counted side by
   // side, each through a connection of its own: one server counts a query on one core, and
   // a sharding head asks its shards one after another. The parts are the table's partitions
   // (a Spider table's shards), or else ranges of its first field when that is a whole
   // number that an index starts with and that is never NULL. (Ranges of the key that a
   // Spider table is split by lose rows of some shards when the search holds several tests.)
   // Beside the count of a partitioned table, first (order, offset, length) asks for a page
   // near the start, which goes into rows: the first rows of each partition side by side, put
   // in order here. A partition without a row to show is read through either way, and the
   // shards so read theirs at once instead of one after another. Only an order of whole
   // numbers ending in a unique key is put together so, in a table without floating-point
   // fields (which these reads would give in another form).
   private function Found(array $source, array $tests, array $values, $total, array $first = null, &$rows = null)
   {
      $where = self::Where(array_merge($source['base'], $tests));
      $parts = $total >= self::COUNT_IN_PARTS_FROM && $source['direct'] ? $this->Parts($source) : null;
      if ($parts === null)
      {
         return (int)$this->Single('SELECT COUNT(*)' . $source['from'] . $where, $values);
      }
      $queries = array();
      foreach ($parts as $part)
      {
         $queries[] = array('SELECT COUNT(*)' . $source['from'] . $part['from'] . $where . $part['where'], array_merge($values, $part['values']));
      }
      $firsts = $first !== null && $parts[0]['unique'] && self::OrderOfWholeNumbers($source['fields'], $first[0]);
      foreach ($firsts ? $parts : array() as $part)
      {
         $queries[] = array($source['select'] . $part['from'] . $where . self::OrderBy($first[0], false) . ' LIMIT ' . ($first[1] + $first[2]), $values);
      }
      $answers = $this->SideBySide($queries);
      $sum = 0;
      $candidates = array();
      foreach ($answers as $i => $answer)
      {
         if ($i < count($parts))
         {
            $sum += (int)$answer[0][0];
            continue;
         }
         $candidates = array_merge($candidates, $answer);
      }
      if ($firsts)
      {
         $order = $first[0];
         usort($candidates, function ($a, $b) use ($order)
         {
            foreach ($order as $position => $descending)
            {
               $sign = self::CompareWholeNumbers($a[$position - 1], $b[$position - 1]);
               if ($sign != 0)
               {
                  return $descending ? -$sign : $sign;
               }
            }
            return 0;
         });
         $rows = array_slice($candidates, $first[1], $first[2]);
      }
      return $sum;
   }

   private static function OrderOfWholeNumbers(array $fields, array $order)
   {
      foreach ($fields as $field)
      {
         if (in_array($field->type, array(MYSQLI_TYPE_FLOAT, MYSQLI_TYPE_DOUBLE), true))
         {
            return false;
         }
      }
      foreach (array_keys($order) as $position)
      {
         if (!in_array($fields[$position - 1]->type, self::WholeNumberTypes(), true))
         {
            return false;
         }
      }
      return true;
   }

   // Whole numbers as the server writes them, in its order: NULL first, then by value.
   private static function CompareWholeNumbers($a, $b)
   {
      if ($a === null || $b === null)
      {
         return ($a === null ? 0 : 1) - ($b === null ? 0 : 1);
      }
      $a = (string)$a;
      $b = (string)$b;
      $negative = $a[0] === '-';
      if ($negative !== ($b[0] === '-'))
      {
         return $negative ? -1 : 1;
      }
      $sign = strlen($a) <=> strlen($b) ?: strcmp($a, $b);
      return $negative ? -$sign : $sign;
   }

   // The rows of each query, the queries run side by side, each through a connection of its own.
   private function SideBySide(array $queries)
   {
      $links = array();
      try
      {
         foreach ($queries as $query)
         {
            $link = $this->Link($this->connectedTo);
            $links[] = $link;
            $this->Start($link, $query[0], $query[1]);
         }
         return self::Finished($links);
      }
      finally
      {
         foreach ($links as $link)
         {
            mysqli_close($link);
         }
      }
   }

   // The parts of a table to count one by one: what goes after its name, after its
   // conditions and into their values; null when there are none.
   private function Parts(array $source)
   {
      $statement = $this->Run('SELECT PARTITION_NAME FROM information_schema.PARTITIONS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? AND PARTITION_NAME IS NOT NULL', array(str_replace('``', '`', substr($this->table, 1, -1))));
      $names = mysqli_fetch_all(mysqli_stmt_get_result($statement), MYSQLI_NUM);
      mysqli_stmt_close($statement);
      $parts = array();
      if (count($names) > 1 && count($names) <= 2 * self::COUNT_PARTS)
      {
         $unique = $this->KeyIsUnique($source);
         foreach ($names as $name)
         {
            $parts[] = array('from' => ' PARTITION (`' . str_replace('`', '``', $name[0]) . '`)', 'where' => '', 'values' => array(), 'unique' => $unique);
         }
         return $parts;
      }
      $bounds = $names ? null : $this->PartBounds($source);
      if ($bounds === null)
      {
         return null;
      }
      $key = $source['names'][0];
      for ($i = 0; $i + 1 < count($bounds); $i++)
      {
         $parts[] = array('from' => '', 'where' => ' AND ' . $key . ' >= ? AND ' . $key . ' < ?', 'values' => array($bounds[$i], $bounds[$i + 1]), 'unique' => false);
      }
      return $parts;
   }

   // COUNT_PARTS + 1 values of the first field, the first the smallest and the last above the
   // largest; null when its ranges cannot be counted so.
   private function PartBounds(array $source)
   {
      $field = $source['fields'][0];
      if (!$source['direct'] || !in_array($field->type, self::WholeNumberTypes(), true) || !($field->flags & MYSQLI_NOT_NULL_FLAG) || !$this->LeadsAnIndex($field->orgname))
      {
         return null;
      }
      $ends = $this->Fetch('SELECT MIN(' . $source['names'][0] . '), MAX(' . $source['names'][0] . ')' . $source['from'] . self::Where($source['base']), array(), 0, 1);
      if ($ends[0][0] === null || !is_int($ends[0][0]) || !is_int($ends[0][1]) || $ends[0][1] >= PHP_INT_MAX)
      {
         return null;
      }
      $bounds = array();
      $span = ($ends[0][1] - $ends[0][0] + 1) / self::COUNT_PARTS;
      for ($part = 0; $part < self::COUNT_PARTS; $part++)
      {
         $bounds[] = (string)($ends[0][0] + (int)floor($part * $span));
      }
      $bounds[] = (string)($ends[0][1] + 1);
      return array_values(array_unique($bounds));
   }

   // Sends a prepared statement without waiting for its rows: the statement and its values
   // reach the server as values, and the server's own prepared statement runs with them.
   private function Start($link, $sql, array $values)
   {
      $names = array();
      foreach (array_keys($values) as $i)
      {
         $names[] = '@fg_' . $i;
      }
      $statement = mysqli_prepare($link, 'SET @fg_sql = ?' . ($names ? ', ' . implode(' = ?, ', $names) . ' = ?' : ''));
      $bound = array_merge(array($sql), $values);
      mysqli_stmt_bind_param($statement, str_repeat('s', count($bound)), ...$bound);
      mysqli_stmt_execute($statement);
      mysqli_stmt_close($statement);
      mysqli_query($link, 'PREPARE fg_part FROM @fg_sql');
      mysqli_query($link, 'EXECUTE fg_part' . ($names ? ' USING ' . implode(', ', $names) : ''), MYSQLI_ASYNC);
   }

   // The rows of each started statement, in the order of the links.
   private static function Finished(array $links)
   {
      $rows = array();
      $pending = $links;
      while ($pending)
      {
         $read = $error = $reject = $pending;
         if (mysqli_poll($read, $error, $reject, 600) === false || $reject)
         {
            throw new RuntimeException('a statement run side by side was lost');
         }
         foreach ($read as $link)
         {
            $result = mysqli_reap_async_query($link);
            $rows[array_search($link, $links, true)] = mysqli_fetch_all($result, MYSQLI_NUM);
            mysqli_free_result($result);
            mysqli_query($link, 'DEALLOCATE PREPARE fg_part');
            unset($pending[array_search($link, $pending, true)]);
         }
      }
      ksort($rows);
      return $rows;
   }

   // The page's rows. A page nearer the end is read backwards from the end, and a page far
   // from both ends from the row its order key says it starts at: either costs the server
   // no more than the first page.
   private function Slice(array $source, array $tests, array $values, array $order, $start, $length, $count)
   {
      $length = min($length, max(0, $count - $start));
      if ($length == 0)
      {
         return array();
      }
      $after = $count - $start - $length;
      $backwards = $order && $after < $start;
      $offset = $backwards ? $after : $start;
      $rows = null;
      if ($order && !$tests && $offset > self::KEYSET_FROM)
      {
         $rows = $this->Keyset($source, $order, $backwards, $offset, $length, $count);
      }
      if ($rows === null)
      {
         $where = self::Where(array_merge($source['base'], $tests));
         $rows = $this->Fetch($source['select'] . $where . self::OrderBy($order, $backwards), $values, $offset, $length);
      }
      return $backwards ? array_reverse($rows) : $rows;
   }

   private function Fetch($sql, array $values, $offset, $count)
   {
      $statement = mysqli_prepare($this->db, $sql . ' LIMIT ?, ?');
      $values = array_merge($values, array($offset, $count));
      mysqli_stmt_bind_param($statement, str_repeat('s', count($values) - 2) . 'ii', ...$values);
      mysqli_stmt_execute($statement);
      $rows = mysqli_fetch_all(mysqli_stmt_get_result($statement), MYSQLI_NUM);
      mysqli_stmt_close($statement);
      return $rows;
   }

   // A page far into an ordered table, from the first value of its first order key at which
   // the page starts or before it. The rows before a value of the first key are the first
   // rows of the order, so that their count and the offset from there give exactly the rows
   // that the offset from the start gives, ties and NULLs included. The value is found by
   // interpolating between known values and counting the rows between them, which an index
   // on the key makes cheap. Null when the key cannot be used so.
   private function Keyset(array $source, array $order, $backwards, $offset, $length, $count)
   {
      reset($order);
      $position = key($order);
      $descending = current($order) !== $backwards;
      $field = $source['fields'][$position - 1];
      if (!$source['direct'] || !in_array($field->type, self::NumberTypes(), true) || !$this->LeadsAnIndex($field->orgname))
      {
         return null;
      }
      $name = $source['names'][$position - 1];
      $base = $source['base'];
      $Count = function (array $tests, array $values) use ($source, $base)
      {
         return (int)$this->Single('SELECT COUNT(*)' . $source['from'] . self::Where(array_merge($base, $tests)), $values);
      };
      // In the server's order NULLs come before every value: first going up, last going down.
      $ends = $this->Fetch('SELECT MIN(' . $name . '), MAX(' . $name . ')' . $source['from'] . self::Where($base), array(), 0, 1);
      if ($ends[0][0] === null)
      {
         return null;
      }
      list($first, $last) = $descending ? array($ends[0][1], $ends[0][0]) : array($ends[0][0], $ends[0][1]);
      $before = $descending ? ' > ?' : ' < ?';
      $nulls = $Count(array($name . ' IS NULL'), array());
      $low = array('value' => $first, 'before' => $descending ? 0 : $nulls);
      $high = array('value' => $last, 'before' => $count - ($descending ? $nulls : 0) - $Count(array($name . ' = ?'), array($last)));
      if ($offset < $low['before'])
      {
         return null;
      }
      if ($offset >= $high['before'])
      {
         $low = $high;
      }
      $whole = in_array($field->type, self::WholeNumberTypes(), true);
      for ($probe = 0; $probe < 12 && $low !== $high && $offset - $low['before'] > 1000; $probe++)
      {
         $share = ($offset - $low['before']) / max(1, $high['before'] - $low['before']);
         $value = $low['value'] + ($high['value'] - $low['value']) * $share;
         if ($whole)
         {
            $value = $descending ? (int)ceil($value) : (int)floor($value);
            if ($value == $low['value'] || $value == $high['value'] || abs($high['value'] - $low['value']) <= 1)
            {
               break;
            }
         }
         elseif ($value == $low['value'] || $value == $high['value'])
         {
            break;
         }
         $value = $whole ? (string)$value : sprintf('%.17g', $value);
         // The rows between the probe and the nearer known value are counted.
         $between = $share < 0.5
            ? $low['before'] + $Count(array($name . ($descending ? ' <= ?' : ' >= ?'), $name . $before), array($low['value'], $value))
            : $high['before'] - $Count(array($name . ($descending ? ' <= ?' : ' >= ?'), $name . $before), array($value, $high['value']));
         $found = array('value' => $value, 'before' => $between);
         if ($between <= $offset)
         {
            $low = $found;
         }
         else
         {
            $high = $found;
         }
      }
      $orderBy = self::OrderBy($order, $backwards);
      $where = self::Where(array_merge($base, array($name . ($descending ? ' <= ?' : ' >= ?'))));
      $rows = $this->Fetch($source['select'] . $where . $orderBy, array($low['value']), $offset - $low['before'], $length);
      if ($descending && count($rows) < $length)
      {
         // Going down, the NULLs follow the values. They are read by themselves: a sharding head
         // (Spider on MariaDB 10.11) finds no rows for "<= ? OR IS NULL" on an indexed column.
         $at = max(0, $offset + count($rows) - ($count - $nulls));
         $where = self::Where(array_merge($base, array($name . ' IS NULL')));
         $rows = array_merge($rows, $this->Fetch($source['select'] . $where . $orderBy, array(), $at, $length - count($rows)));
      }
      return $rows;
   }

   private static function WholeNumberTypes()
   {
      return array(MYSQLI_TYPE_TINY, MYSQLI_TYPE_SHORT, MYSQLI_TYPE_INT24, MYSQLI_TYPE_LONG, MYSQLI_TYPE_LONGLONG, MYSQLI_TYPE_YEAR);
   }

   private static function NumberTypes()
   {
      return array_merge(self::WholeNumberTypes(), array(MYSQLI_TYPE_DECIMAL, MYSQLI_TYPE_NEWDECIMAL, MYSQLI_TYPE_FLOAT, MYSQLI_TYPE_DOUBLE));
   }

   // Whether an index of the table begins with the column, so that counting a range of it is cheap.
   private function LeadsAnIndex($column)
   {
      foreach ($this->Indexes() as $row)
      {
         if ((int)$row['Seq_in_index'] == 1 && strcasecmp($row['Column_name'], $column) == 0)
         {
            return true;
         }
      }
      return false;
   }

   // Whether the first field alone is a unique key of the table: a NULL-free whole number with
   // a unique index of that column only.
   private function KeyIsUnique(array $source)
   {
      $field = $source['fields'][0];
      if (!in_array($field->type, self::WholeNumberTypes(), true) || !($field->flags & MYSQLI_NOT_NULL_FLAG))
      {
         return false;
      }
      $columns = array();
      foreach ($this->Indexes() as $row)
      {
         if ((int)$row['Non_unique'] == 0)
         {
            $columns[$row['Key_name']][] = $row['Column_name'];
         }
      }
      foreach ($columns as $names)
      {
         if (count($names) == 1 && strcasecmp($names[0], $field->orgname) == 0)
         {
            return true;
         }
      }
      return false;
   }

   private function Indexes()
   {
      if ($this->indexes === null)
      {
         $statement = $this->Run('SHOW INDEX FROM ' . $this->table, array());
         $this->indexes = mysqli_fetch_all(mysqli_stmt_get_result($statement), MYSQLI_ASSOC);
         mysqli_stmt_close($statement);
      }
      return $this->indexes;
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

   // Every condition a request puts on the rows, as SQL tests that must all hold and the
   // texts bound to their "?", in order; names: each field's name as a test names it.
   private function Conditions(array $request, array $names)
   {
      list($tests, $values) = $this->SearchConditions($request, $names);
//@ if columnSearch
      list($tests, $values) = $this->ColumnConditions($request, $names, $tests, $values);
//@ end
      return array($tests, $values);
   }

   // Every word of the search must be found in one of the searchable columns, as the table
   // searches the rows it holds itself.
   private function SearchConditions(array $request, array $names)
   {
      $search = isset($request['search']['value']) && is_string($request['search']['value']) ? $request['search']['value'] : '';
      $words = self::Words($search);
      if (!$words)
      {
         return array(array(), array());
      }
      $searched = array();
      foreach ($this->searchable as $column)
      {
         if ($column < count($names))
         {
            $searched[] = $names[$column];
         }
      }
      $tests = array();
      $values = array();
      foreach ($words as $word)
      {
         $likes = array();
         foreach ($searched as $name)
         {
            $likes[] = $this->Like($name);
            $values[] = self::Pattern($word);
         }
         $tests[] = $likes ? '(' . implode(' OR ', $likes) . ')' : '0';
      }
      return array($tests, $values);
   }

   // The words of a search as the table's own search splits them: at blanks, a quoted
   // phrase as one word.
   private static function Words($search)
   {
      preg_match_all('/"[^"]+"|[^ ]+/', $search, $matches);
      return array_filter(array_unique(str_replace('"', '', $matches[0])), 'strlen');
   }

   // "%", "_" and "\" in a word match only themselves. The escapes are backslashes, which an
   // engine that hands the test on to another server keeps (an ESCAPE clause it may drop);
   // where the session reads no backslash escapes, the clause names the backslash itself.
   private function Like($name)
   {
      if ($this->noBackslashEscapes === null)
      {
         $this->noBackslashEscapes = stripos((string)$this->Single('SELECT @@SESSION.sql_mode'), 'NO_BACKSLASH_ESCAPES') !== false;
      }
      return $name . ($this->noBackslashEscapes ? " LIKE ? ESCAPE '\\'" : ' LIKE ?');
   }

   private static function Pattern($word)
   {
      return '%' . strtr($word, array('\\' => '\\\\', '%' => '\\%', '_' => '\\_')) . '%';
   }
//@ if columnSearch

   // Each column's own search, on that column alone, by the same word rule as the search of
   // the whole table; only columns that are searchable and exist are searched.
   private function ColumnConditions(array $request, array $names, array $tests, array $values)
   {
      $columns = isset($request['columns']) && is_array($request['columns']) ? $request['columns'] : array();
      foreach ($this->searchable as $column)
      {
         $search = isset($columns[$column]['search']['value']) && is_string($columns[$column]['search']['value']) ? $columns[$column]['search']['value'] : '';
         if ($search === '' || $column >= count($names))
         {
            continue;
         }
//@ if kinds
         $kind = isset($columns[$column]['search']['kind']) && is_string($columns[$column]['search']['kind']) ? $columns[$column]['search']['kind'] : '';
         if ($kind === 'list' && in_array($column, $this->lists, true))
         {
            // The entry as it is, never a pattern.
            $tests[] = $names[$column] . ' = ?';
            $values[] = $search;
            continue;
         }
         if ($kind === 'range' && isset($this->ranges[$column]))
         {
            $source = $this->Source();
            $tests = array_merge($tests, $this->RangeTests($names[$column], $source['fields'][$column]->type, $this->ranges[$column] === 'date', $search, $values));
            continue;
         }
//@ end
         foreach (self::Words($search) as $word)
         {
            $tests[] = $this->Like($names[$column]);
            $values[] = self::Pattern($word);
         }
      }
      return array($tests, $values);
   }
//@ end
//@ if exports

   // Every row the request's searches and order give: as a CSV file like the one the table's
   // CSV button makes of the rows it holds, written as the rows are read; or, for the other
   // buttons, as the JSON answer of one request for up to MOST_ROWS_PER_EXPORT rows (none,
   // with the counts, when more rows match).
   private function Export(array $request, $kind)
   {
      $answer = array('draw' => self::Whole($request, 'draw', 0), 'recordsTotal' => 0, 'recordsFiltered' => 0, 'data' => array());
      try
      {
         $this->Connect();
         $source = $this->Source();
         $order = $this->Order($request, count($source['fields']));
         list($tests, $values) = $this->Conditions($request, $source['names']);
         $sql = $source['select'] . self::Where(array_merge($source['base'], $tests)) . self::OrderBy($order, false);
         if ($kind === 'rows')
         {
            $answer['recordsTotal'] = $this->Total($source);
            $answer['recordsFiltered'] = $tests ? $this->Found($source, $tests, $values, $answer['recordsTotal']) : $answer['recordsTotal'];
            $most = min(self::Whole($request, 'length', self::MOST_ROWS_PER_EXPORT), self::MOST_ROWS_PER_EXPORT);
            if ($answer['recordsFiltered'] > $most)
            {
               $sql = null;
            }
         }
         $statement = $sql === null ? null : $this->Run($sql, $values);
      }
      catch (Throwable $e)
      {
         $this->Log($e->getMessage());
         if ($kind === 'csv')
         {
            http_response_code(503);
            header('Content-Type: text/plain; charset=utf-8');
            echo "The rows could not be read.\n";
            return;
         }
         $statement = null;
      }
      $this->Stream($kind, $answer, $statement);
   }

   private function Stream($kind, array $answer, $statement)
   {
      @set_time_limit(0);
      while (ob_get_level() > 0 && @ob_end_flush())
      {
      }
      $newline = isset($_GET['newline']) && $_GET['newline'] === 'crlf' ? "\r\n" : "\n";
      if ($kind === 'csv')
      {
         header('Content-Type: text/csv; charset=utf-8');
         header('Content-Disposition: attachment');
         // The byte-order mark tells spreadsheet programs that the file is UTF-8.
         $titles = array();
         foreach ($this->titles as $title)
         {
            $titles[] = self::ExportedMarkup($title);
         }
         echo "\xEF\xBB\xBF" . self::CsvLine($titles) . $newline;
      }
      else
      {
         header('Content-Type: application/json; charset=utf-8');
         $json = json_encode($answer, JSON_UNESCAPED_UNICODE | JSON_UNESCAPED_SLASHES);
         echo substr($json, 0, -strlen('[]}')) . '[';
      }
      $rows = 0;
      if ($statement !== null)
      {
         try
         {
            $this->EachRow($statement, function (array $row) use ($kind, &$rows, $newline)
            {
               if ($kind === 'csv')
               {
                  $cells = array();
                  foreach ($this->titles as $i => $title)
                  {
                     $cells[] = isset($row[$i]) ? self::ExportedText((string)$row[$i]) : '';
                  }
                  echo ($rows ? $newline : '') . self::CsvLine($cells);
               }
               else
               {
                  echo ($rows ? ',' : '') . json_encode(array_map(array($this, 'Cell'), $row), JSON_UNESCAPED_UNICODE | JSON_UNESCAPED_SLASHES);
               }
               if (++$rows % 2000 == 0)
               {
                  flush();
               }
            });
         }
         catch (Throwable $e)
         {
            $this->Log('the export stopped after ' . $rows . ' rows: ' . $e->getMessage());
         }
      }
      if ($kind !== 'csv')
      {
         echo ']}';
      }
   }

   // Calls back with each row of the executed statement as it arrives, none of them kept.
   private function EachRow($statement, callable $each)
   {
      $count = mysqli_stmt_field_count($statement);
      $row = array_fill(0, $count, null);
      $bound = array();
      for ($i = 0; $i < $count; $i++)
      {
         $bound[] = &$row[$i];
      }
      mysqli_stmt_bind_result($statement, ...$bound);
      while (mysqli_stmt_fetch($statement))
      {
         $each(array_map(function ($value) { return $value; }, $row));
      }
      mysqli_stmt_close($statement);
   }

   private static function CsvLine(array $texts)
   {
      $fields = array();
      foreach ($texts as $text)
      {
         $fields[] = '"' . str_replace('"', '""', $text) . '"';
      }
      return implode(',', $fields);
   }

   // A cell's value as the CSV button writes it from the cell on show: the cell is the
   // value escaped (or a link of it), so that stripping its markup and reading its character
   // references gives back the value, trimmed, its line feeds as blanks; the text box that
   // reads the references makes every CR a line feed and a NUL the replacement character.
   private static function ExportedText($value)
   {
      if (!preg_match('//u', $value))
      {
         $value = htmlspecialchars_decode(htmlspecialchars($value, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8'), ENT_QUOTES);
      }
      $value = preg_replace('/\A' . self::BLANKS . '+|' . self::BLANKS . '+\z/u', '', $value);
      return strtr(str_replace("\r\n", "\n", strtr($value, "\n", ' ')), array("\r" => "\n", "\0" => "\xEF\xBF\xBD"));
   }

   // The blanks a trim in the browser takes away.
   const BLANKS = '[\t\n\x0B\f\r \x{A0}\x{1680}\x{2000}-\x{200A}\x{2028}\x{2029}\x{202F}\x{205F}\x{3000}\x{FEFF}]';

   // Markup (a column title) as the CSV button reads it from the table's header: scripts,
   // comments and tags taken away, trimmed, line feeds as blanks, character references read.
   private static function ExportedMarkup($markup)
   {
      $text = preg_replace(array('~<script\b[^<]*(?:(?!</script>)<[^<]*)*</script>~i', '/<!--.*?-->/', '/<[^>]*>/'), '', $markup);
      $text = preg_replace('/\A' . self::BLANKS . '+|' . self::BLANKS . '+\z/u', '', (string)$text);
      $text = html_entity_decode(strtr((string)$text, "\n", ' '), ENT_QUOTES | ENT_HTML5, 'UTF-8');
      return strtr(str_replace("\r\n", "\n", $text), array("\r" => "\n", "\0" => "\xEF\xBF\xBD"));
   }
//@ end
//@ if kinds

   // A range "FROM~TO" as the table sends it: plain numbers, or dates as year-month-day with
   // a time after a "T"; a bound that is missing or written otherwise leaves the range open
   // at that end, and an upper date without a time takes in its whole day. A column of the
   // database's numbers or dates compares as it is, a column of text as what it reads as.
   private function RangeTests($name, $type, $date, $range, array &$values)
   {
      $bounds = explode('~', $range);
      if (count($bounds) !== 2)
      {
         return array();
      }
      $form = $date ? '/\A[0-9]{4}-[0-9]{2}-[0-9]{2}(T[0-9]{2}:[0-9]{2}:[0-9]{2})?\z/' : '/\A-?[0-9]+(\.[0-9]+)?\z/';
      $value = $this->Compared($name, $type, $date);
      $tests = array();
      foreach ($bounds as $end => $bound)
      {
         if (!preg_match($form, $bound))
         {
            continue;
         }
         if ($date && $end === 1 && strlen($bound) === 10)
         {
            $tests[] = $value . ' < DATE_ADD(CAST(? AS DATE), INTERVAL 1 DAY)';
         }
         else
         {
            $tests[] = $value . ($end === 0 ? ' >= ' : ' <= ') . ($date ? 'CAST(? AS DATETIME)' : 'CAST(? AS DECIMAL(65,10))');
         }
         $values[] = str_replace('T', ' ', $bound);
      }
      return $tests;
   }

   // "$1,234.50" in a column of text is 1234.5: all but the digits, the minus and the
   // decimal mark is left out, as the table reads it.
   private function Compared($name, $type, $date)
   {
      $dates = array(MYSQLI_TYPE_DATE, MYSQLI_TYPE_NEWDATE, MYSQLI_TYPE_DATETIME, MYSQLI_TYPE_TIMESTAMP);
      if (in_array($type, $date ? $dates : self::NumberTypes(), true))
      {
         return $name;
      }
      if ($date)
      {
         return 'CAST(' . $name . ' AS DATETIME)';
      }
      $digits = $this->decimal === ',' ? "REPLACE(REGEXP_REPLACE(" . $name . ", '[^0-9,-]', ''), ',', '.')" : "REGEXP_REPLACE(" . $name . ", '[^0-9.-]', '')";
      return "CAST(NULLIF(" . $digits . ", '') AS DECIMAL(65,10))";
   }

   // The values of each list the request names ("1,4"), as texts in the database's order,
   // empty ones left out: at most MOST_LIST_VALUES, false for a column that holds more.
   private function Lists($asked, array $source)
   {
      $lists = array();
      foreach (explode(',', $asked) as $position)
      {
         $column = preg_match('/\A[0-9]+\z/', $position) ? (int)$position : -1;
         if (!in_array($column, $this->lists, true) || $column >= count($source['names']) || isset($lists[$column]))
         {
            continue;
         }
         $sql = 'SELECT DISTINCT ' . $source['names'][$column] . $source['from'] . self::Where($source['base']) . ' ORDER BY 1';
         $values = array();
         foreach ($this->Fetch($sql, array(), 0, self::MOST_LIST_VALUES + 2) as $row)
         {
            if ($row[0] !== null && (string)$row[0] !== '')
            {
               $values[] = (string)$row[0];
            }
         }
         $lists[$column] = count($values) > self::MOST_LIST_VALUES ? false : $values;
      }
      return (object)$lists;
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
