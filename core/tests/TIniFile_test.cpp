/*
 * Checks the two INI readers against the same files: TIniFile, which goes to the disk on each
 * call, and TMemIniFile, which works on lines in memory until UpdateFile. Most tests are tables of
 * a file's bytes, an operation and the expected result, run over both kinds through their common
 * base class. They cover parsing, byte-exact writing, numbers and dates, random input, refused
 * names and values, failed writes and file permissions. Writing tests call UpdateFile before
 * looking at the file, since the memory kind has saved nothing until then.
 */
#include <gtest/gtest.h>

#include "DateUtils.h"
#include "Exception.h"
#include "FormatSettings.h"
#include "TIniFile.h"
#include "TStringList.h"
#include "Windows1252.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <memory>

namespace {

// Gives "<missing>" when the file cannot be opened, so an absent file does not look like an empty
// one. The writing table uses the same marker for a file that should not exist beforehand.
QByteArray LerArquivo(const QString &ACaminho)
{
    QFile F(ACaminho);
    if (!F.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return F.readAll();
}

// A failed ASSERT leaves this function but not the test that called it. The file is closed on
// return, so the bytes are on disk before a reader opens it.
void GravarArquivo(const QString &ACaminho, const QByteArray &ABytes)
{
    QFile F(ACaminho);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly | QIODevice::Truncate));
    F.write(ABytes);
}

// ZELNAR_TEST_DATA has to be a string literal, because the compiler joins it to the "/ini/" text.
QString Fixture(const char *ANome)
{
    return QStringLiteral(ZELNAR_TEST_DATA "/ini/") + QString::fromUtf8(ANome);
}

// Both kinds must read the same file the same way.
std::unique_ptr<TCustomIniFile> Abrir(bool AMemoria, const QString &ACaminho)
{
    if (AMemoria)
        return std::make_unique<TMemIniFile>(ACaminho);
    return std::make_unique<TIniFile>(ACaminho);
}

struct CasoLeitura {
    // Becomes the suffix of the test name, so it must be unique in its table and use just ASCII
    // letters, digits and underscores.
    const char *nome;
    const char *secao, *chave;
    const char *esperado;  // UTF-8; "<def>" when the default must come back
};

// The expected values depend on the contents of terminal-windows.ini, so a change to that file
// means going through these rows again.
const CasoLeitura kLeiturasLegado[] = {
    {"espacos_aparados", "Banco", "Caminho", "C:\\Zelnar\\ZELNAR.FDB"},
    {"nomes_ignoram_caixa", "BANCO", "caminho", "C:\\Zelnar\\ZELNAR.FDB"},
    {"aspas_duplas_saem", "Banco", "Servidor", "localhost"},
    {"aspas_simples_saem", "Banco", "Usuario", "SYSDBA"},
    {"aspas_diferentes_ficam", "Banco", "AspasTortas", "\"abc'"},
    {"uma_aspa_so_fica", "Banco", "SoUmaAspa", "\""},
    {"comentario_nao_e_chave", "Banco", "Senha", "<def>"},
    {"comentario_com_ponto_e_virgula", "Banco", ";Senha", "<def>"},
    {"primeira_chave_vence", "Banco", "Porta", "0x0BEA"},
    {"primeira_secao_vence", "Banco", "Extra", "<def>"},
    {"secao_em_windows_1252", "Impressão", "Modelo", "Epson € TM-T20"},
    {"chave_sem_igual_vale_vazio", "Impressão", "Corte", ""},
    {"colchete_sem_fechar_e_ignorado", "Impressão", "DepoisDoColchete", "1"},
    {"secao_ausente", "Nada", "Vias", "<def>"},
    {"chave_ausente", "Banco", "Nada", "<def>"},
};

class LeituraDoLegado : public testing::TestWithParam<CasoLeitura> {};

TEST_P(LeituraDoLegado, LeComoOWindows)
{
    const auto &C = GetParam();
    const QString Esperado = QString::fromUtf8(C.esperado);
    for (const bool Memoria : {false, true}) {
        const auto Ini = Abrir(Memoria, Fixture("terminal-windows.ini"));
        const QString Lido = Ini->ReadString(QString::fromUtf8(C.secao), QString::fromUtf8(C.chave), "<def>");
        EXPECT_EQ(Lido, Esperado) << (Memoria ? "TMemIniFile" : "TIniFile");
        // Ties the two calls together: a key with an empty value exists, and one that falls back
        // to the default does not.
        EXPECT_EQ(Ini->ValueExists(QString::fromUtf8(C.secao), QString::fromUtf8(C.chave)), Esperado != "<def>");
    }
}

INSTANTIATE_TEST_SUITE_P(TIniFile, LeituraDoLegado, testing::ValuesIn(kLeiturasLegado),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(TIniFile, ListasDeSecoesEChaves)
{
    for (const bool Memoria : {false, true}) {
        const auto Ini = Abrir(Memoria, Fixture("terminal-windows.ini"));
        TStringList L;
        Ini->ReadSections(L);
        EXPECT_EQ(L.ToStringList(), (QStringList{"Banco", QStringLiteral("Impressão")}));
        Ini->ReadSection(QStringLiteral("banco"), L);
        EXPECT_EQ(L.ToStringList(), (QStringList{"Caminho", "Servidor", "Usuario", "AspasTortas", "SoUmaAspa", "Porta"}));
        // The section is found although its name differs in case, accented letter included.
        Ini->ReadSectionValues(QStringLiteral("IMPRESSÃO"), L);
        EXPECT_EQ(L.ToStringList(),
                  (QStringList{QStringLiteral("Modelo=Epson € TM-T20"), "Vias=2", "Corte=", "DepoisDoColchete=1"}));
        EXPECT_TRUE(Ini->SectionExists(QStringLiteral("impressão")));
        EXPECT_FALSE(Ini->SectionExists(QStringLiteral("Sem Fechar")));
        // L still holds four lines from the call above, so a count of zero shows that the list is
        // emptied even when the section is missing.
        Ini->ReadSection(QStringLiteral("Nada"), L);
        EXPECT_EQ(L.Count(), 0);
    }
}

// Text cases of the parser: each row is a file (in '|'-separated lines) and one read.
struct CasoAnalise {
    const char *nome;
    // A byte array instead of a C string, because some rows contain NUL bytes.
    QByteArray conteudo;
    const char *secao, *chave, *esperado;
};

// Rows with NUL bytes pass an explicit length, since the text would otherwise end at the first
// NUL; the length must be recounted when such a row changes. In bytes_binarios it is 5 for the
// header line, 7 for the binary line and 5 for k=v, 17 in all. Without a byte-order mark the text
// is read as Windows-1252, so the bytes C3 A7 come back as two characters; after the UTF-8 mark
// the same bytes are one ç.
const CasoAnalise kAnalises[] = {
    {"lf_apenas", "[s]\nk=v\n", "s", "k", "v"},
    {"cr_apenas", "[s]\rk=v", "s", "k", "v"},
    {"sem_quebra_final", "[s]\r\nk=v", "s", "k", "v"},
    {"tab_aparado", "[s]\r\n\tk\t=\tv\t\r\n", "s", "k", "v"},
    {"secao_com_espacos", "[  s  ]\r\nk=v\r\n", "s", "k", "v"},
    {"secao_recuada", "   [s]\r\nk=v\r\n", "s", "k", "v"},
    {"secao_com_texto_depois", "[s] ; nota\r\nk=v\r\n", "s", "k", "v"},
    {"igual_no_valor", "[s]\r\nk=a=b\r\n", "s", "k", "a=b"},
    {"valor_vazio", "[s]\r\nk=\r\n", "s", "k", ""},
    {"aspas_vazias", "[s]\r\nk=\"\"\r\n", "s", "k", ""},
    {"aspas_internas_ficam", "[s]\r\nk=a\"b\"\r\n", "s", "k", "a\"b\""},
    {"aspas_com_espacos_dentro", "[s]\r\nk=\"  a  \"\r\n", "s", "k", "  a  "},
    {"chave_antes_de_secao_ignorada", "k=fora\r\n[s]\r\nk=dentro\r\n", "s", "k", "dentro"},
    {"chave_fora_de_secao_nao_lida", "k=fora\r\n", "", "k", "<def>"},
    {"secao_de_nome_vazio", "[]\r\nk=v\r\n", "", "k", "v"},
    {"chave_de_nome_vazio", "[s]\r\n=v\r\n", "s", "", "v"},
    {"colchete_sem_fechar", "[s\r\nk=v\r\n", "s", "k", "<def>"},
    {"colchete_sem_fechar_no_fim", "[s]\r\nk=v\r\n[", "s", "k", "v"},
    {"ultimo_colchete_fecha", "[a]b]\r\nk=v\r\n", "a]b", "k", "v"},
    {"bytes_binarios", QByteArray("[s]\r\n\x00\x01\xFF=\x00\r\nk=v\r\n", 17), "s", "k", "v"},
    {"nulo_no_nome_da_secao", QByteArray("[s\x00t]\r\nk=v\r\n", 12), "s", "k", "<def>"},
    {"bom_utf8", "\xEF\xBB\xBF[s]\r\nk=a\xC3\xA7\xC3\xA3o\r\n", "s", "k", "ação"},
    {"bom_utf16", QByteArray("\xFF\xFE[\0s\0]\0\n\0k\0=\0\xE7\0", 16), "s", "k", "ç"},
    {"utf8_sem_bom_e_ansi", "[s]\r\nk=\xC3\xA7\r\n", "s", "k", "Ã§"},
    {"vazio", "", "s", "k", "<def>"},
    {"so_comentario", "; [s]\r\nk=v\r\n", "s", "k", "<def>"},
};

class AnaliseDeIni : public testing::TestWithParam<CasoAnalise> {};

TEST_P(AnaliseDeIni, LeOValorCerto)
{
    const auto &C = GetParam();
    QTemporaryDir Pasta;
    const QString Caminho = Pasta.filePath(QStringLiteral("x.ini"));
    GravarArquivo(Caminho, C.conteudo);
    for (const bool Memoria : {false, true}) {
        const auto Ini = Abrir(Memoria, Caminho);
        EXPECT_EQ(Ini->ReadString(QString::fromUtf8(C.secao), QString::fromUtf8(C.chave), "<def>"),
                  QString::fromUtf8(C.esperado))
            << (Memoria ? "TMemIniFile" : "TIniFile");
    }
}

INSTANTIATE_TEST_SUITE_P(TIniFile, AnaliseDeIni, testing::ValuesIn(kAnalises),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(TIniFile, LinhaEnormeNaoDerruba)
{
    QTemporaryDir Pasta;
    const QString Caminho = Pasta.filePath(QStringLiteral("x.ini"));
    const QByteArray Enorme(4 * 1024 * 1024, 'x');
    // The second huge line opens a bracket and never closes it, so it starts no section and j
    // still belongs to [s].
    GravarArquivo(Caminho, "[s]\r\nk=" + Enorme + "\r\n[" + Enorme + "\r\nj=1\r\n");
    TMemIniFile Ini(Caminho);
    EXPECT_EQ(Ini.ReadString("s", "k", "").size(), Enorme.size());
    EXPECT_EQ(Ini.ReadInteger("s", "j", 0), 1);
}

struct CasoEscrita {
    const char *nome;
    QByteArray antes;  // "<missing>" for no file
    // Takes the common base class, so one action serves both kinds of file.
    std::function<void(TCustomIniFile &)> acao;
    QByteArray depois;
};

// The expected bytes fix the layout rules. A changed line is rebuilt with the file's own spelling
// of the key and no blanks, so "  Host = x  " becomes "Host=y". A new key goes right after the
// last key of its section, ahead of the blank line and comments that lead to the next one. A new
// section goes to the end after one blank line, or without it when the file was empty. Line ends
// become CRLF, while the encoding stays as found: € is written as byte 80 in a Windows-1252 file.
const CasoEscrita kEscritas[] = {
    {"troca_valor_mantem_nome_e_comentarios", "; topo\r\n[Geral]\r\n; nota\r\n  Host = x  \r\nPorta=1\r\n",
     [](TCustomIniFile &I) { I.WriteString("GERAL", "host", "y"); },
     "; topo\r\n[Geral]\r\n; nota\r\nHost=y\r\nPorta=1\r\n"},
    {"chave_nova_apos_a_ultima_da_secao", "[A]\r\nk=1\r\n\r\n; sobre B\r\n[B]\r\nj=2\r\n",
     [](TCustomIniFile &I) { I.WriteString("a", "Nova", "2"); },
     "[A]\r\nk=1\r\nNova=2\r\n\r\n; sobre B\r\n[B]\r\nj=2\r\n"},
    {"chave_nova_em_secao_sem_chaves", "[A]\r\n[B]\r\n",
     [](TCustomIniFile &I) { I.WriteString("A", "k", "1"); },
     "[A]\r\nk=1\r\n[B]\r\n"},
    {"secao_nova_no_fim", "[A]\r\nk=1\r\n",
     [](TCustomIniFile &I) { I.WriteString("Nova", "k", "v"); },
     "[A]\r\nk=1\r\n\r\n[Nova]\r\nk=v\r\n"},
    {"arquivo_ausente_e_criado", "<missing>",
     [](TCustomIniFile &I) { I.WriteString("S", "k", "v"); },
     "[S]\r\nk=v\r\n"},
    {"primeira_copia_da_secao_recebe", "[A]\r\nk=1\r\n[a]\r\nk=2\r\n",
     [](TCustomIniFile &I) { I.WriteString("A", "k", "3"); },
     "[A]\r\nk=3\r\n[a]\r\nk=2\r\n"},
    {"lf_vira_crlf", "[A]\nk=1\n",
     [](TCustomIniFile &I) { I.WriteString("A", "k", "2"); },
     "[A]\r\nk=2\r\n"},
    {"ansi_continua_ansi", "[Impress\xE3o]\r\nk=1\r\n",
     [](TCustomIniFile &I) { I.WriteString("IMPRESSÃO", "Descrição", "Ação €"); },
     "[Impress\xE3o]\r\nk=1\r\nDescri\xE7\xE3o=A\xE7\xE3o \x80\r\n"},
    {"utf8_continua_utf8", "\xEF\xBB\xBF[S]\r\n",
     [](TCustomIniFile &I) { I.WriteString("S", "k", "ação"); },
     "\xEF\xBB\xBF[S]\r\nk=a\xC3\xA7\xC3\xA3o\r\n"},
    {"apaga_chave", "[A]\r\nk=1\r\nj=2\r\n",
     [](TCustomIniFile &I) { I.DeleteKey("a", "K"); },
     "[A]\r\nj=2\r\n"},
    {"apaga_toda_copia_da_secao", "[A]\r\nk=1\r\n[B]\r\nj=2\r\n[a]\r\nk=3\r\n",
     [](TCustomIniFile &I) { I.EraseSection("A"); },
     "[B]\r\nj=2\r\n"},
    {"tipos", "",
     [](TCustomIniFile &I) {
         // The first write creates [T] and the other two add their keys below it in call order,
         // with booleans stored as 1 and 0.
         I.WriteInteger("T", "i", -42);
         I.WriteBool("T", "b", true);
         I.WriteBool("T", "f", false);
     },
     "[T]\r\ni=-42\r\nb=1\r\nf=0\r\n"},
};

class EscritaDeIni : public testing::TestWithParam<CasoEscrita> {};

TEST_P(EscritaDeIni, MexeSoNoNecessario)
{
    const auto &C = GetParam();
    for (const bool Memoria : {false, true}) {
        QTemporaryDir Pasta;
        const QString Caminho = Pasta.filePath(QStringLiteral("x.ini"));
        if (C.antes != "<missing>")
            GravarArquivo(Caminho, C.antes);
        const auto Ini = Abrir(Memoria, Caminho);
        C.acao(*Ini);
        // TIniFile has already written at this point; TMemIniFile saves its lines here.
        Ini->UpdateFile();
        EXPECT_EQ(LerArquivo(Caminho), C.depois) << (Memoria ? "TMemIniFile" : "TIniFile");
    }
}

INSTANTIATE_TEST_SUITE_P(TIniFile, EscritaDeIni, testing::ValuesIn(kEscritas),
                         [](const auto &info) { return std::string(info.param.nome); });

// Random garbage (brackets, quotes, separators, NUL, high bytes) must never crash,
// and a write must read back while changing at most the one line it owns.
TEST(TIniFile, LixoAleatorioNaoDerrubaEEscritaLeDeVolta)
{
    // The explicit length keeps the bytes that follow the NUL. With no FE, EF or BB in the set, no
    // byte-order mark can form, so decoding the garbage as Windows-1252 below matches how the file
    // is read.
    const QByteArray Alfabeto("[]=;\r\n \"'a\x00\xFF\x81", 14);
    // A fixed seed repeats the same 500 files on every run, and a failed check prints the bytes in
    // hex.
    QRandomGenerator Gerador(1252);
    QTemporaryDir Pasta;
    const QString Caminho = Pasta.filePath(QStringLiteral("x.ini"));
    for (int Rodada = 0; Rodada < 500; ++Rodada) {
        QByteArray Lixo;
        const int Tamanho = int(Gerador.bounded(60));
        for (int I = 0; I < Tamanho; ++I)
            Lixo.append(Alfabeto.at(Gerador.bounded(Alfabeto.size())));
        GravarArquivo(Caminho, Lixo);

        TStringList Antes;
        Antes.SetText(FromWindows1252(Lixo));
        TIniFile Ini(Caminho);
        // The result does not matter; this call and ReadSections just have to get through the
        // garbage.
        Ini.ReadInteger("a", "a", 0);
        TStringList Secoes;
        Ini.ReadSections(Secoes);
        Ini.WriteString("a", "a", "v");
        ASSERT_EQ(Ini.ReadString("a", "a", "<def>"), "v") << Lixo.toHex().toStdString();
        // A fresh object reads the file again, which shows that the value reached the disk.
        ASSERT_EQ(TMemIniFile(Caminho).ReadString("a", "a", "<def>"), "v");

        TStringList Depois;
        Depois.SetText(FromWindows1252(LerArquivo(Caminho)));
        QStringList A = Antes.ToStringList(), D = Depois.ToStringList();
        // An equal line count means that an existing line was replaced, so at most one may differ.
        if (D.size() == A.size()) {
            int Diferentes = 0;
            for (int I = 0; I < A.size(); ++I)
                Diferentes += A.at(I) != D.at(I);
            ASSERT_LE(Diferentes, 1) << Lixo.toHex().toStdString();
        } else {
            // Inserted lines: the old lines must remain, in order.
            int I = 0;
            for (const QString &L : D)
                if (I < A.size() && L == A.at(I))
                    ++I;
            ASSERT_EQ(I, A.size()) << Lixo.toHex().toStdString();
            // The largest insertion is a blank line, the section header and the key.
            ASSERT_LE(D.size() - A.size(), 3);
        }
    }
}

struct CasoNumero {
    const char *nome;
    const char *valor;
    // 7 is not the value of any number in the table, so getting it back shows that the text was
    // refused.
    int inteiro;    // with default 7
    bool booleano;  // with default true
};

// Hexadecimal text fills 32 bits and may turn negative, so 0xFFFFFFFF reads as -1, whereas decimal
// 2147483648 is one past the limit and gives the default. A boolean is the number compared with
// zero: 42 is true, 0x0 is false, and text such as "abc" keeps the default true. The lowest value
// is written as a subtraction because 2147483648 does not fit in an int literal.
const CasoNumero kNumeros[] = {
    {"decimal", "42", 42, true},
    {"negativo", "-15", -15, true},
    {"mais", "+3", 3, true},
    {"zero_e_falso", "0", 0, false},
    {"hex_0x", "0x1F", 31, true},
    {"hex_0X_maiusculo", "0XFF", 255, true},
    {"hex_cifrao", "$10", 16, true},
    {"hex_32_bits", "0xFFFFFFFF", -1, true},
    {"hex_zero", "0x0", 0, false},
    {"so_0x", "0x", 7, true},
    {"espacos_aparados", "  12  ", 12, true},
    {"entre_aspas", "\"5\"", 5, true},
    {"limite", "2147483647", 2147483647, true},
    {"limite_negativo", "-2147483648", -2147483647 - 1, true},
    {"estouro", "2147483648", 7, true},
    {"texto", "abc", 7, true},
    {"lixo_depois", "12abc", 7, true},
    {"true_nao_e_numero", "True", 7, true},
    {"decimal_com_virgula", "1,5", 7, true},
    {"vazio", "", 7, true},
    {"so_sinal", "-", 7, true},
    {"hex_invalido", "0xG1", 7, true},
};

class NumeroDeIni : public testing::TestWithParam<CasoNumero> {};

TEST_P(NumeroDeIni, LeComoOWindows)
{
    const auto &C = GetParam();
    QTemporaryDir Pasta;
    const QString Caminho = Pasta.filePath(QStringLiteral("x.ini"));
    GravarArquivo(Caminho, QByteArray("[s]\r\nk=") + C.valor + "\r\n");
    TMemIniFile Ini(Caminho);
    EXPECT_EQ(Ini.ReadInteger("s", "k", 7), C.inteiro);
    EXPECT_EQ(Ini.ReadBool("s", "k", true), C.booleano);
    EXPECT_FALSE(Ini.ReadBool("s", "ausente", false));
}

INSTANTIATE_TEST_SUITE_P(TIniFile, NumeroDeIni, testing::ValuesIn(kNumeros),
                         [](const auto &info) { return std::string(info.param.nome); });

// Numbers and dates follow the format settings of the process, here a decimal comma and
// day/month/year. The test relies on those settings being in force already.
TEST(TIniFile, RealEDataNoFormatoDoProcesso)
{
    QTemporaryDir Pasta;
    const QString Caminho = Pasta.filePath(QStringLiteral("x.ini"));
    GravarArquivo(Caminho, "[s]\r\nf=1,5\r\nlixo=abc\r\nd=31/12/2024\r\nruim=31/02/2024\r\n"
                           "dh=31/12/2024 13:45:00\r\nh=08:30:00\r\n");
    TIniFile Ini(Caminho);
    EXPECT_DOUBLE_EQ(Ini.ReadFloat("s", "f", 0), 1.5);
    EXPECT_DOUBLE_EQ(Ini.ReadFloat("s", "lixo", 9.25), 9.25);
    EXPECT_DOUBLE_EQ(Ini.ReadFloat("s", "ausente", 9.25), 9.25);
    EXPECT_DOUBLE_EQ(Ini.ReadDate("s", "d", 0), EncodeDate(2024, 12, 31));
    // 31 February does not exist, so the default comes back instead of a date moved into March.
    EXPECT_DOUBLE_EQ(Ini.ReadDate("s", "ruim", 1.0), 1.0);
    EXPECT_NEAR(Ini.ReadDateTime("s", "dh", 0), EncodeDateTime(2024, 12, 31, 13, 45, 0, 0), 1e-9);
    EXPECT_NEAR(Ini.ReadTime("s", "h", 0), EncodeTime(8, 30, 0, 0), 1e-9);

    Ini.WriteFloat("s", "f", 2.25);
    Ini.WriteDate("s", "d", EncodeDate(2025, 1, 2));
    // Reading the raw text shows that writing uses the same format as reading; 2.25 is stored with
    // a comma.
    EXPECT_EQ(Ini.ReadString("s", "f", ""), "2,25");
    EXPECT_EQ(Ini.ReadString("s", "d", ""), "02/01/2025");
    EXPECT_DOUBLE_EQ(Ini.ReadFloat("s", "f", 0), 2.25);
}

// Two objects share one file, so each step shows which of them sees a change and when.
TEST(TIniFile, MemIniSoGravaNoUpdateFile)
{
    QTemporaryDir Pasta;
    const QString Caminho = Pasta.filePath(QStringLiteral("x.ini"));
    GravarArquivo(Caminho, "[s]\r\nk=1\r\n");
    TMemIniFile Mem(Caminho);
    TIniFile Disco(Caminho);
    Mem.WriteString("s", "k", "2");
    EXPECT_EQ(Mem.ReadString("s", "k", ""), "2");
    EXPECT_EQ(Disco.ReadString("s", "k", ""), "1");
    Mem.UpdateFile();
    EXPECT_EQ(Disco.ReadString("s", "k", ""), "2");

    // TIniFile goes to the disk on every call, so it sees other writers at once.
    GravarArquivo(Caminho, "[s]\r\nk=3\r\n");
    EXPECT_EQ(Disco.ReadString("s", "k", ""), "3");
    // The memory object does not go back to the file, so it still answers with its own value.
    EXPECT_EQ(Mem.ReadString("s", "k", ""), "2");
}

TEST(TIniFile, MemIniExpoeAsLinhas)
{
    QTemporaryDir Pasta;
    TMemIniFile Ini(Pasta.filePath(QStringLiteral("x.ini")));
    TStringList Linhas(QStringList{"; c", "[s]", "k = \"v\""});
    Ini.SetStrings(Linhas);
    EXPECT_EQ(Ini.ReadString("s", "k", ""), "v");
    Ini.WriteString("s", "j", "2");
    TStringList Saida;
    Ini.GetStrings(Saida);
    // The untouched line keeps its blanks and quotes, although ReadString returned the value
    // without them; the new key follows it in plain form.
    EXPECT_EQ(Saida.ToStringList(), (QStringList{"; c", "[s]", "k = \"v\"", "j=2"}));
    Ini.Clear();
    EXPECT_FALSE(Ini.SectionExists("s"));
}

// In chave_com_igual the line would be "k=j=1", which reads back as key k with the value "j=1".
struct CasoInjecao {
    const char *nome;
    const char *secao, *chave, *valor;
};

// Any of these would write a line that the next read takes for another key or section.
const CasoInjecao kInjecoes[] = {
    {"valor_com_crlf", "s", "k", "x\r\n[Banco]\r\nSenha=y"},
    {"valor_com_lf", "s", "k", "x\nj=1"},
    {"valor_com_cr", "s", "k", "x\rj=1"},
    {"chave_com_igual", "s", "k=j", "1"},
    {"chave_com_quebra", "s", "k\nj", "1"},
    {"secao_com_colchete", "s]\r\n[t", "k", "1"},
    {"secao_com_fecha_colchete", "a]b", "k", "1"},
};

class InjecaoEmIni : public testing::TestWithParam<CasoInjecao> {};

TEST_P(InjecaoEmIni, RecusaSemTocarNoArquivo)
{
    const auto &C = GetParam();
    for (const bool Memoria : {false, true}) {
        QTemporaryDir Pasta;
        const QString Caminho = Pasta.filePath(QStringLiteral("x.ini"));
        GravarArquivo(Caminho, "[s]\r\nk=0\r\n");
        const auto Ini = Abrir(Memoria, Caminho);
        EXPECT_THROW(Ini->WriteString(C.secao, C.chave, C.valor), EArgumentException);
        // For the memory kind this is the real check: had the refused text entered its lines, it
        // would be saved now.
        Ini->UpdateFile();
        EXPECT_EQ(LerArquivo(Caminho), QByteArray("[s]\r\nk=0\r\n"));
    }
}

INSTANTIATE_TEST_SUITE_P(TIniFile, InjecaoEmIni, testing::ValuesIn(kInjecoes),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(TIniFile, FalhaDeGravacaoNaoPassaPorSucesso)
{
    QTemporaryDir Pasta;
    // The folder sem-pasta is not created, so the file cannot be opened for writing.
    const QString Caminho = Pasta.filePath(QStringLiteral("sem-pasta/x.ini"));
    TIniFile Ini(Caminho);
    try {
        Ini.WriteString("s", "k", "v");
        FAIL() << "write to a missing folder succeeded";
    } catch (const EIniFileException &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Unable to write to ") + Caminho);
    }
    TMemIniFile Mem(Caminho);
    // No error yet, since this changes only the lines in memory; the failure shows in UpdateFile.
    Mem.WriteString("s", "k", "v");
    EXPECT_THROW(Mem.UpdateFile(), EIniFileException);
    // Reading a file that does not exist is no error and gives the default.
    EXPECT_EQ(Ini.ReadString("s", "k", "<def>"), "<def>");
}

} // namespace

namespace {

// The two sets are 0600 and 0644 in Unix terms.
constexpr QFileDevice::Permissions kSoDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kParaTodos =
    kSoDono | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// Qt also reports separate bits for the current user, which would make a comparison with the
// constants fail, so just the owner, group and other bits are kept.
QFileDevice::Permissions DoDonoGrupoEOutros(const QString &ACaminho)
{
    return QFile::permissions(ACaminho)
        & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
           | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
           | QFileDevice::ExeOther);
}

}  // namespace

// Files holding secrets: a new one is born owner-only, an existing wider one is narrowed.
TEST(TIniFile, ArquivoComSegredoFicaSoParaODono)
{
    for (const bool Memoria : {false, true}) {
        for (const bool Existia : {false, true}) {
            SCOPED_TRACE(testing::Message() << (Memoria ? "TMemIniFile" : "TIniFile") << (Existia ? " existing" : " new"));
            QTemporaryDir Pasta;
            const QString Caminho = Pasta.filePath(QStringLiteral("x.ini"));
            if (Existia) {
                GravarArquivo(Caminho, "[s]\r\nk=0\r\n");
                // Set explicitly, so the starting permissions do not depend on the umask of the
                // test run.
                ASSERT_TRUE(QFile::setPermissions(Caminho, kParaTodos));
            }
            const auto Ini = Abrir(Memoria, Caminho);
            // Must come before WriteString, because TIniFile writes to the disk inside that call.
            Ini->SetSomenteDono(true);
            Ini->WriteString("s", "Senha", "segredo");
            Ini->UpdateFile();
            EXPECT_EQ(DoDonoGrupoEOutros(Caminho), kSoDono);
            EXPECT_EQ(TMemIniFile(Caminho).ReadString("s", "Senha", ""), "segredo");
        }
    }
}

TEST(TIniFile, ArquivoSemSegredoGuardaAsPermissoesQueTinha)
{
    QTemporaryDir Pasta;
    const QString Caminho = Pasta.filePath(QStringLiteral("x.ini"));
    GravarArquivo(Caminho, "[s]\r\nk=0\r\n");
    ASSERT_TRUE(QFile::setPermissions(Caminho, kParaTodos));
    TIniFile Ini(Caminho);
    Ini.WriteString("s", "k", "1");
    // Without SetSomenteDono a write must leave the permissions alone, so the group and others can
    // still read the file.
    EXPECT_EQ(DoDonoGrupoEOutros(Caminho), kParaTodos);
}
