// The other side of nrbf_test.cpp, on an independent implementation of the format.
// Usage: Nimbra.exe OURS THEIRS. Fails unless OURS holds the sample; writes its own sample to THEIRS.
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Runtime.Serialization.Formatters.Binary;

namespace Nimbra.Sample {

public enum Mood { Calm, Stormy }

[Serializable]
public class Letter {
    public string Text;
    public Mood Mood;
    public int? Score;
    public Mood? LastMood;
    public List<string> Replies;
}

[Serializable]
public class Box {
    public bool Flag;
    public long Large;
    public float Ratio;
    public double Precise;
    public DateTime When;
    public DateTime? Read;
    public List<int> Numbers;
    public List<Mood> Moods;
    public List<Letter> Letters;
    public Dictionary<string, int> Counts;
    public Dictionary<int, List<string>> Groups;
    public Dictionary<string, string> Nothing;
}

static class Peer {
    static Box Sample() {
        return new Box {
            Flag = true, Large = -5000000000, Ratio = 0.1f, Precise = 1e-9,
            When = new DateTime(2030, 3, 1, 9, 0, 0, DateTimeKind.Utc), Read = new DateTime(2030, 3, 2),
            Numbers = new List<int> { 1, -2, 3 },
            Moods = new List<Mood> { Mood.Stormy, Mood.Calm },
            Letters = new List<Letter>(600) {
                new Letter { Score = 0, LastMood = Mood.Stormy },
                null,
                new Letter { Text = "", Mood = Mood.Stormy, Replies = new List<string>() },
                new Letter { Text = new string('가', 100), Replies = new List<string> { "same", "same" } },
            },
            Counts = new Dictionary<string, int> { { "z", 1 }, { "a", 2 } },
            Groups = new Dictionary<int, List<string>> { { 7, new List<string> { "same" } } },
            Nothing = new Dictionary<string, string>(),
        };
    }

    static string Show(object value) {
        if (value == null) return "null";
        if (value is string) return "'" + value + "'";
        if (value is DateTime) return ((DateTime)value).Ticks.ToString();
        if (value is IEnumerable) return "[" + string.Join(",", ((IEnumerable)value).Cast<object>().Select(Show)) + "]";
        var type = value.GetType();
        if (type.IsPrimitive || type.IsEnum) return type.Name + " " + value;
        if (type.IsGenericType) return string.Join(":", type.GetProperties().Select(half => Show(half.GetValue(value))));
        return "{" + string.Join(",", type.GetFields().Select(field => Show(field.GetValue(value)))) + "}";
    }

    static int Main(string[] files) {
        Box ours;
        using (var stream = File.OpenRead(files[0])) ours = (Box)new BinaryFormatter().Deserialize(stream);
        using (var stream = File.Create(files[1])) new BinaryFormatter().Serialize(stream, Sample());
        if (Show(ours) == Show(Sample()) && ours.Counts["a"] == 2) return 0;
        Console.Error.WriteLine("read:     " + Show(ours) + "\nexpected: " + Show(Sample()));
        return 1;
    }
}

}
