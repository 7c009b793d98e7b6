#include "db/DatabaseError.h"
#include "db/Serveradresse.h"

#include <gtest/gtest.h>

struct GueltigeAdresse {
    const char* name;
    const char* text;
    Serveradresse erwartet;
};

class ServeradresseGueltig : public ::testing::TestWithParam<GueltigeAdresse> {};

TEST_P(ServeradresseGueltig, WirdGelesen)
{
    const QString text = QString::fromUtf8(GetParam().text);
    ASSERT_TRUE(istServeradresse(text));
    EXPECT_EQ(serveradresseLesen(text), GetParam().erwartet);
}

TEST_P(ServeradresseGueltig, TextLiestSichZurueck)
{
    const Serveradresse adresse = GetParam().erwartet;
    EXPECT_EQ(serveradresseLesen(adresse.text()), adresse);
}

INSTANTIATE_TEST_SUITE_P(
    Adressen, ServeradresseGueltig,
    ::testing::Values(
        GueltigeAdresse{"Vollstaendig", "postgresql://anna@buero.example:5433/fahrtenbuch",
                        {u"anna"_qs, u"buero.example"_qs, 5433, u"fahrtenbuch"_qs}},
        GueltigeAdresse{"OhnePort", "postgresql://anna@buero/fahrtenbuch",
                        {u"anna"_qs, u"buero"_qs, 5432, u"fahrtenbuch"_qs}},
        GueltigeAdresse{"OhneBenutzer", "postgresql://127.0.0.1:6000/varno", {{}, u"127.0.0.1"_qs, 6000, u"varno"_qs}},
        GueltigeAdresse{"KurzesSchema", "postgres://anna@buero/fb", {u"anna"_qs, u"buero"_qs, 5432, u"fb"_qs}},
        GueltigeAdresse{"GrossgeschriebenesSchema", "PostgreSQL://anna@buero/fb",
                        {u"anna"_qs, u"buero"_qs, 5432, u"fb"_qs}},
        GueltigeAdresse{"IPv6", "postgresql://anna@[::1]:5439/fb", {u"anna"_qs, u"::1"_qs, 5439, u"fb"_qs}},
        GueltigeAdresse{"KodierteZeichen", "postgresql://m%C3%BCller%40firma@buero/fahrten%20buch",
                        {u"müller@firma"_qs, u"buero"_qs, 5432, u"fahrten buch"_qs}}),
    [](const ::testing::TestParamInfo<GueltigeAdresse>& info) { return std::string(info.param.name); });

struct UngueltigeAdresse {
    const char* name;
    const char* text;
    const char* grund; // part of the German message
};

class ServeradresseUngueltig : public ::testing::TestWithParam<UngueltigeAdresse> {};

TEST_P(ServeradresseUngueltig, WirdMitGrundAbgelehnt)
{
    try {
        serveradresseLesen(QString::fromUtf8(GetParam().text));
        FAIL() << "angenommen: " << GetParam().text;
    } catch (const DatabaseError& fehler) {
        EXPECT_TRUE(fehler.message().contains(QString::fromUtf8(GetParam().grund))) << fehler.message().toStdString();
        EXPECT_TRUE(fehler.message().contains(QStringLiteral("postgresql://benutzer@rechner:port/datenbank")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Adressen, ServeradresseUngueltig,
    ::testing::Values(
        UngueltigeAdresse{"Datei", "/home/anna/varno.db", "beginnt nicht mit postgresql://"},
        UngueltigeAdresse{"OhneDatenbank", "postgresql://anna@buero", "Name der Datenbank fehlt"},
        UngueltigeAdresse{"LeereDatenbank", "postgresql://anna@buero/", "Name der Datenbank fehlt"},
        UngueltigeAdresse{"OhneRechner", "postgresql://anna@/fb", "Rechner fehlt"},
        UngueltigeAdresse{"MitPasswort", "postgresql://anna:geheim@buero/fb", "Passwort gehört nicht in die Adresse"},
        UngueltigeAdresse{"LeererBenutzer", "postgresql://@buero/fb", "fehlt der Benutzer"},
        UngueltigeAdresse{"PortKeineZahl", "postgresql://anna@buero:abc/fb", "Port „abc“"},
        UngueltigeAdresse{"PortZuGross", "postgresql://anna@buero:70000/fb", "Port „70000“"},
        UngueltigeAdresse{"PortNull", "postgresql://anna@buero:0/fb", "Port „0“"},
        UngueltigeAdresse{"Zusaetze", "postgresql://anna@buero/fb?sslmode=disable", "Zusätze"},
        UngueltigeAdresse{"OffeneKlammer", "postgresql://anna@[::1/fb", "Klammer"},
        UngueltigeAdresse{"SchraegstrichImNamen", "postgresql://anna@buero/fb/x", "Schrägstrich"}),
    [](const ::testing::TestParamInfo<UngueltigeAdresse>& info) { return std::string(info.param.name); });

TEST(Serveradresse, DateipfadIstKeineServeradresse)
{
    EXPECT_FALSE(istServeradresse(QStringLiteral("varno.db")));
    EXPECT_FALSE(istServeradresse(QStringLiteral("./postgresql://x")));
}
