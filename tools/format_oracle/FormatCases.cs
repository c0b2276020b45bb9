// Prints the reference table of the text formatter: one line per case, tab separated,
//   format <TAB> type <TAB> value <TAB> result
// as the managed runtime writes it in the invariant culture. tools/format_oracle/run compiles
// and runs this program and stores its output as tests/platform/text/oracle_cases.tsv, which
// the C++ tests read.
//
// Types:
//   int long uint ulong float double  value.ToString(format); the value is the literal text
//                                     that both sides parse (float and double correctly
//                                     rounded)
//   DateTime+hh:mm / DateTime-hh:mm   a moment given as UTC ticks, shown in a zone of that
//                                     fixed offset; the machine's own zone plays no part
//   TimeSpan                          a span given in ticks
//   Math.Round                        the format is "", "<digits>", "AwayFromZero" or
//                                     "<digits>,AwayFromZero"; the result is the rounded
//                                     double in its round-trip text ("R")
//   Convert.ToInt32                   the double converted to an int (the format is empty)
//   Format:t1;t2;...                  string.Format(format, args); values are separated by ';'
// A result of "!FormatException" means the runtime threw a FormatException.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Text;

static class FormatCases {
  static readonly CultureInfo Inv = CultureInfo.InvariantCulture;
  static TextWriter output;

  static readonly string[] NumberFormats = {
    "", "R", "r", "G", "G3", "G7", "G15", "G17", "N", "N0", "N1", "N2", "F0", "F1", "F2", "F3", "E", "E3",
    "e2", "P", "P0", "P1", "C2", "0.00", "#0.0", "0.##", "###,###", "#,##0", "#,##0.00", "00.0%",
    "000", "0", "#", "0;(0);zero", "0.0E+0",
  };

  static readonly string[] IntegerFormats = {
    "", "D", "D5", "G", "G3", "N0", "N2", "F0", "F2", "E3", "P1", "X", "X8", "x4", "0.00", "#0.0",
    "###,###", "#,##0", "00.0%", "000", "0;(0);zero", "#,##0,", "Z",
  };

  static readonly string[] Doubles = {
    "0", "-0", "1", "-1", "0.5", "1.5", "2.5", "-2.5", "3.5", "-0.4", "0.125", "1.005", "1.115",
    "1.235", "2.675", "0.045", "12.345", "0.1", "0.30000000000000004", "0.3333333333333333",
    "1234.5", "-1234.5678", "999999.5", "1234567.891", "123456789.123", "99999999999999.9",
    "1E+15", "1E+16", "10000000000000002", "12345678901234560", "1.2345678901234568E+17",
    "1.0000000000000002", "5E-324", "0.0001", "1.5E-05", "-1.5E-10", "NaN",
    "Infinity", "-Infinity",
  };

  static readonly string[] Floats = {
    "0", "1", "-1", "0.5", "1.5", "2.5", "-2.5", "0.1", "0.2", "1.005", "3.3000002", "0.33333334",
    "3.1415927", "100.5", "1234.5", "999999.5", "9999999", "12345678", "16777216", "123456789",
    "1E+10", "3.4028235E+38", "1E-45", "1E-05", "-0.4", "NaN", "Infinity",
  };

  static readonly string[] Ints = {
    "0", "1", "-1", "5", "42", "-42", "999", "1000", "-1000", "12345", "1234567", "-1234567",
    "2147483647", "-2147483648",
  };

  static readonly string[] Longs = {
    "0", "-1", "1000", "9999999999", "1234567890123", "-1234567890123", "9223372036854775807",
    "-9223372036854775808",
  };

  static readonly string[] UInts = { "0", "4294967295" };
  static readonly string[] ULongs = { "0", "18446744073709551615" };

  static readonly string[] DateFormats = {
    "HH:mm", "yy-MM-dd HH:mm", "MM/dd/yy HH:mm:ss", "yyyy-MM-dd", "yyyy-MM-dd  HH:mm",
    "yyyy/MM/dd HH:mm", "dd", "hh tt", "h:m:s t", "ddd, MMM d", "dddd dd MMMM", "ss.fff", "ss.FFF",
    "ss.fffffff", "%d", "%M", "%y", "yyy", "yyyyy", "yyyy'-'MM", "\"at\" HH\\h", "HH:mm zzz", "zz",
    "z", "K", "", "d", "D", "f", "F", "g", "G", "m", "M", "o", "r", "s", "t", "T", "u", "y", "Y",
  };

  // Moments in UTC: 2024-03-05 06:07:09.045, 2001-12-31 16:00:09, the epoch, 2024-02-29 23:30,
  // 2009-01-01 12:00:00.1234567.
  static readonly long[] Moments = {
    new DateTime(2024, 3, 5, 6, 7, 9, 45).Ticks,
    new DateTime(2001, 12, 31, 16, 0, 9).Ticks,
    new DateTime(1970, 1, 1).Ticks,
    new DateTime(2024, 2, 29, 23, 30, 0).Ticks,
    new DateTime(2009, 1, 1, 12, 0, 0).Ticks + 1234567,
  };

  static readonly TimeSpan[] Zones = {
    new TimeSpan(8, 0, 0), new TimeSpan(-5, 0, 0), new TimeSpan(5, 30, 0),
  };

  static readonly string[] SpanFormats = { "", "c", "g", "G", "hh\\:mm\\:ss", "d\\.hh\\:mm", "mm\\:ss\\.fff" };

  static readonly long[] Spans = {
    0, 59 * TimeSpan.TicksPerSecond, 90061 * TimeSpan.TicksPerSecond, -59 * TimeSpan.TicksPerSecond,
    15000, 36 * TimeSpan.TicksPerHour + 1234567,
  };

  static readonly string[] RoundValues = {
    "0.5", "1.5", "2.5", "3.5", "-0.5", "-1.5", "-2.5", "0.49999999999999994", "1.005", "1.115",
    "2.675", "1.35", "0.125", "0.285", "-1.25", "123.456", "1E+16", "12345678901234.5",
  };

  static readonly string[] RoundForms = { "", "AwayFromZero", "1", "2", "2,AwayFromZero" };

  static readonly string[] ToIntValues = { "0.5", "1.5", "2.5", "-2.5", "3.5", "-0.5", "2147483647.4" };

  // Composite formats: format, argument types, argument values.
  static readonly string[][] Composites = {
    new[] { "{0}", "int", "42" },
    new[] { "{0}", "double", "0.30000000000000004" },
    new[] { "{0}", "float", "12345678" },
    new[] { "{0}", "float", "3.3000002" },
    new[] { "{0}", "bool", "True" },
    new[] { "{0}", "string", "abc" },
    new[] { "{0,5}", "int", "42" },
    new[] { "{0,5}", "string", "abcdefg" },
    new[] { "{0,-5}|", "int", "42" },
    new[] { "{0,-5}|", "double", "-1.5" },
    new[] { "{1:N1} {0}", "string;double", "gold;1234.56" },
    new[] { "{0:F0}", "double", "2.5" },
    new[] { "{0:F0}", "float", "2.5" },
    new[] { "{0,8:N2}|", "double", "1234.5" },
    new[] { "{0,-8:D3}|", "int", "7" },
    new[] { "{0:X4}", "int", "255" },
    new[] { "{0:0.0}%", "double", "12.25" },
    new[] { "{{{0}}}", "int", "1" },
    new[] { "{0:#,##0}}}", "int", "1234" },
    new[] { "{0} {1} {2}", "int;long;double", "1;2;3.5" },
    new[] { "{2}{1}{0}", "string;string;string", "a;b;c" },
    new[] { "{0}/{0}", "int", "3" },
    new[] { "Lv.{0} ({1:P0})", "int;double", "12;0.456" },
    new[] { "{0 }", "int", "5" },
    new[] { "{0 ,3}", "int", "5" },
    new[] { "{0:yyyy-MM-dd HH:mm}", "DateTime+08:00", "638451988290450000" },
    new[] { "{0}", "DateTime-05:00", "638451988290450000" },
    new[] { "{0:c}", "TimeSpan", "900610000000" },
    new[] { "{1}", "int", "1" },
    new[] { "{0", "int", "1" },
    new[] { "}", "int", "1" },
    new[] { "{ 0}", "int", "1" },
    new[] { "{-1}", "int", "1" },
    new[] { "{a}", "int", "1" },
    new[] { "{0:Z}", "int", "1" },
    new[] { "{0:D2}", "double", "1.5" },
    new[] { "{0:X}", "float", "1.5" },
  };

  static void Emit(string format, string type, string value, Func<string> result) {
    string text;
    try {
      text = result();
    } catch (FormatException) {
      text = "!FormatException";
    }
    foreach (var field in new[] { format, type, value, text }) {
      if (field.IndexOf('\t') >= 0 || field.IndexOf('\n') >= 0 || field.IndexOf('\r') >= 0)
        throw new InvalidOperationException("a field holds a tab or a line break: " + field);
    }
    output.Write(format + "\t" + type + "\t" + value + "\t" + text + "\n");
  }

  static string ZoneName(TimeSpan offset) {
    return "DateTime" + (offset < TimeSpan.Zero ? "-" : "+") + offset.ToString("hh\\:mm", Inv);
  }

  static TimeSpan ZoneOffset(string type) {
    var sign = type[8] == '-' ? -1 : 1;
    var span = TimeSpan.ParseExact(type.Substring(9), "hh\\:mm", Inv);
    return sign < 0 ? span.Negate() : span;
  }

  // A zone's time: the offset decides only the formats that write it (z, K, o); those format a
  // DateTimeOffset, the others an unspecified DateTime of the shifted ticks, so that nothing
  // consults the machine's zone.
  static object Moment(string type, long utcTicks, string format) {
    var offset = ZoneOffset(type);
    var shifted = new DateTime(utcTicks + offset.Ticks, DateTimeKind.Unspecified);
    var writesZone = format.IndexOf('z') >= 0 || format.IndexOf('K') >= 0 || format == "o" || format == "O";
    if (writesZone)
      return new DateTimeOffset(shifted, offset);
    return shifted;
  }

  static object Parse(string type, string value, string format) {
    switch (type) {
      case "int": return int.Parse(value, Inv);
      case "long": return long.Parse(value, Inv);
      case "uint": return uint.Parse(value, Inv);
      case "ulong": return ulong.Parse(value, Inv);
      case "float": return float.Parse(value, Inv);
      case "double": return double.Parse(value, Inv);
      case "bool": return bool.Parse(value);
      case "string": return value;
      case "TimeSpan": return new TimeSpan(long.Parse(value, Inv));
    }
    if (type.StartsWith("DateTime", StringComparison.Ordinal))
      return Moment(type, long.Parse(value, Inv), format);
    throw new InvalidOperationException("unknown type " + type);
  }

  static string Text(object value, string format) {
    return ((IFormattable)value).ToString(format, Inv);
  }

  static void Numbers(string type, string[] values, string[] formats) {
    foreach (var v in values)
      foreach (var f in formats)
        Emit(f, type, v, () => Text(Parse(type, v, f), f));
  }

  static void Main() {
    output = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
    output.Write("format\ttype\tvalue\tresult\n");

    Numbers("int", Ints, IntegerFormats);
    Numbers("long", Longs, IntegerFormats);
    Numbers("uint", UInts, IntegerFormats);
    Numbers("ulong", ULongs, IntegerFormats);
    Numbers("double", Doubles, NumberFormats);
    Numbers("float", Floats, NumberFormats);
    foreach (var f in new[] { "D", "D2", "X", "Z" }) {
      Emit(f, "double", "1.5", () => 1.5.ToString(f, Inv));
      Emit(f, "float", "1.5", () => 1.5f.ToString(f, Inv));
    }

    foreach (var zone in Zones) {
      var type = ZoneName(zone);
      foreach (var ticks in Moments)
        foreach (var f in DateFormats)
          Emit(f, type, ticks.ToString(Inv), () => Text(Moment(type, ticks, f), f));
    }
    foreach (var f in new[] { "Q", "ss.ffffffff", "'open" })
      Emit(f, "DateTime+08:00", Moments[0].ToString(Inv), () => Text(Moment("DateTime+08:00", Moments[0], f), f));

    foreach (var ticks in Spans)
      foreach (var f in SpanFormats)
        Emit(f, "TimeSpan", ticks.ToString(Inv), () => new TimeSpan(ticks).ToString(f, Inv));

    foreach (var v in RoundValues) {
      var d = double.Parse(v, Inv);
      foreach (var form in RoundForms) {
        var parts = form.Split(',');
        var away = form.EndsWith("AwayFromZero", StringComparison.Ordinal);
        var mode = away ? MidpointRounding.AwayFromZero : MidpointRounding.ToEven;
        var hasDigits = form.Length > 0 && char.IsDigit(form[0]);
        Emit(form, "Math.Round", v, () => {
          var r = hasDigits ? Math.Round(d, int.Parse(parts[0], Inv), mode) : Math.Round(d, mode);
          return r.ToString("R", Inv);
        });
      }
    }
    foreach (var v in ToIntValues)
      Emit("", "Convert.ToInt32", v, () => Convert.ToInt32(double.Parse(v, Inv)).ToString(Inv));

    foreach (var c in Composites) {
      var types = c[1].Split(';');
      var values = c[2].Split(';');
      var args = new object[types.Length];
      for (var i = 0; i < types.Length; ++i)
        args[i] = Parse(types[i], values[i], "");
      Emit(c[0], "Format:" + c[1], c[2], () => string.Format(Inv, c[0], args));
    }
    output.Flush();
  }
}
