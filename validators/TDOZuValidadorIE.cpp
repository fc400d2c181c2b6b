// State registrations (IE): one engine driven by a table of per-state rules.
#include "TDOZuValidador.h"

#include "TDOZuValidadorUtil.h"

#include <array>
#include <string_view>
#include "enums/TNumericoFiltro.h"

using namespace DOZuValidadorUtil;

namespace {

// Column c weighs the character c places from the right end (column 0 = last character).
constexpr int kPesos[14][14] = {
    {0, 2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5, 6},
    {0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5},
    {2, 0, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5, 6},
    {0, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0},
    {0, 2, 3, 4, 5, 6, 7, 0, 0, 8, 9, 0, 0, 0},
    {0, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5},
    {0, 2, 3, 4, 5, 6, 7, 2, 3, 4, 5, 6, 7, 8},
    {0, 0, 2, 3, 4, 5, 6, 7, 2, 3, 4, 5, 6, 7},
    {0, 0, 2, 1, 2, 1, 2, 1, 2, 1, 1, 2, 1, 0},
    {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 2, 3, 0},
    {0, 0, 0, 0, 10, 8, 7, 6, 5, 4, 3, 1, 0, 0},
    {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 3, 0, 0},
    {0, 0, 2, 3, 4, 5, 6, 7, 8, 3, 4, 5, 6, 7},
};

// One rule as the states publish it. The pattern lists the places from the left:
// d any digit, X the first computed digit, Y the second, [a,b] a list, [a-b] a range,
// anything else must match. Rule letters: A sums the digits of the products, B multiplies
// the sum by 10, C adds 5 + 4F, D takes the remainder as is, E takes modulus minus remainder.
struct TRegraIE {
    const char *Nome;
    const char *Padrao;
    // Letters combine in one text, such as "AE". CalcularDigitoIE looks for A, B and C in that
    // order and applies only the first it finds. D itself is not looked up: it just stands for the
    // absence of E.
    const char *Regra1;
    // Linha1 counts the rows of kPesos from 1.
    int Modulo1, Linha1;
    // Empty together with Linha2 = 0; that zero tells ValidarInscEst that there is no second digit
    // to check.
    const char *Regra2;
    int Modulo2, Linha2;
    // Replacements for results that do not fit one place: FatorF stands in for 11, FatorG for 10.
    int FatorF, FatorG;
};

// The first two letters of a name must be the UF, because MensagensUF builds its table from them,
// and a name has at most four characters or Codigo loses the first ones. A pattern has at most 14
// places, the width of kPesos and of the arrays in Montar. A second layout for a state also needs
// a branch in SelecionarRegra.
constexpr TRegraIE kRegras[] = {
    // nome    padrão                                   1º dígito          2º dígito          F  G
    {"AC9",  "0 1 d d d d d d X",                         "E", 11, 1,        "", 0, 0,          0, 0},
    {"AC13", "0 1 d d d d d d d d d X Y",                 "E", 11, 2,        "E", 11, 1,        0, 0},
    {"AL",   "2 4 d d d d d d X",                         "BD", 11, 1,       "", 0, 0,          0, 0},
    {"AP",   "0 3 d d d d d d X",                         "CE", 11, 1,       "", 0, 0,          0, 0},
    {"AM",   "d d d d d d d d X",                         "E", 11, 1,        "", 0, 0,          0, 0},
    {"BA",   "d d d d d d d Y X",                         "E", 11, 2,        "E", 11, 3,        0, 0},
    {"CE",   "0 d d d d d d d X",                         "E", 11, 1,        "", 0, 0,          0, 0},
    {"DF",   "0 [7,8] d d d d d d d d d X Y",             "E", 11, 2,        "E", 11, 1,        0, 0},
    {"ES",   "d d d d d d d d X",                         "E", 11, 1,        "", 0, 0,          0, 0},
    {"GO",   "[1,2] d d d d d d d X",                     "E", 11, 1,        "", 0, 0,          0, 0},
    {"MA",   "1 2 d d d d d d X",                         "E", 11, 1,        "", 0, 0,          0, 0},
    {"MT",   "d d d d d d d d d d X",                     "E", 11, 1,        "", 0, 0,          0, 0},
    {"MS",   "[2,5] [0,8] d d d d d d X",                 "E", 11, 1,        "", 0, 0,          0, 0},
    {"MG",   "d d d d d d d d d d d X Y",                 "AE", 10, 10,      "E", 11, 11,       0, 0},
    {"PA",   "[1,7] [5,6,7,8,9] d d d d d d X",           "E", 11, 1,        "", 0, 0,          0, 0},
    {"PB",   "1 6 d d d d d d X",                         "E", 11, 1,        "", 0, 0,          0, 0},
    {"PR",   "d d d d d d d d X Y",                       "E", 11, 9,        "E", 11, 8,        0, 0},
    {"PE14", "1 8 [1-9] d d d d d d d d d d X",           "E", 11, 7,        "", 0, 0,          1, 0},
    {"PE9",  "d d d d d d d X Y",                         "E", 11, 14,       "E", 11, 7,        0, 0},
    {"PI",   "1 9 d d d d d d X",                         "E", 11, 1,        "", 0, 0,          0, 0},
    {"RJ",   "[1,7,8,9] d d d d d d X",                   "E", 11, 8,        "", 0, 0,          0, 0},
    {"RN9",  "2 0 d d d d d d X",                         "BD", 11, 1,       "", 0, 0,          0, 0},
    {"RN10", "2 0 d d d d d d d X",                       "BD", 11, 11,      "", 0, 0,          0, 0},
    {"RS",   "d d d d d d d d d X",                       "E", 11, 1,        "", 0, 0,          0, 0},
    {"RO9",  "[1-9] d d d d d d d X",                     "E", 11, 4,        "", 0, 0,          1, 0},
    {"RO14", "d d d d d d d d d d d d d X",               "E", 11, 1,        "", 0, 0,          1, 0},
    {"RR",   "2 4 d d d d d d X",                         "D", 9, 5,         "", 0, 0,          0, 0},
    {"SC",   "d d d d d d d d X",                         "E", 11, 1,        "", 0, 0,          0, 0},
    {"SE",   "d d d d d d d d X",                         "E", 11, 1,        "", 0, 0,          0, 0},
    {"SP13", "P d d d d d d d d X d d d",                 "D", 11, 12,       "", 0, 0,          0, 0},
    {"SP12", "d d d d d d d d X d d Y",                   "D", 11, 12,       "D", 11, 13,       0, 0},
    // Places 3-4 of the 11-digit layout are 01, 02, 03 or 99: two rules, told apart by place 3.
    {"TO11", "2 9 [0,9] [1,2,3] d d d d d d X",           "E", 11, 6,        "", 0, 0,          0, 0},
    {"TO99", "2 9 [0,9] 9 d d d d d d X",                 "E", 11, 6,        "", 0, 0,          0, 0},
    {"TO9",  "d d d d d d d d X",                         "E", 11, 1,        "", 0, 0,          0, 0},
};

// A place of the registration; Texto is what the position message shows.
struct TPosicaoIE {
    // Vazio is the default, so places the pattern does not reach demand the blank that TTexto14
    // supplies there.
    enum TTipo : quint8 { Vazio, Digito, DVX, DVY, Lista, Faixa, Igual } Tipo = Vazio;
    // Views string literals, which live as long as the program. Lists and ranges come without
    // brackets: "7,8" or "1-9".
    std::string_view Texto;
};

// The registration right-aligned in 14 places without building the padded copy.
struct TTexto14 {
    // Only a reference: the QString must outlive this object and stay unchanged while it is in
    // use.
    const QString &Texto;
    QChar at(int i) const
    {
        // With nine characters lInicio is 5, so places 0 to 4 read as blanks. Place 13 is the last
        // character for every length, which lets one row of weights serve layouts of different
        // sizes.
        const qsizetype lInicio = 14 - Texto.size();
        return i < lInicio ? QChar(u' ') : Texto.at(i - lInicio);
    }
};

struct TParametrosIE {
    int Tamanho = 0;
    std::array<TPosicaoIE, 14> Posicoes{};  // index 0 is the last character
    std::string_view Regra1 = "E", Regra2;
    int Modulo1 = 11, Linha1 = 1, Modulo2 = 0, Linha2 = 0;
    int FatorF = 0, FatorG = 0;
};

// Cuts the pattern at the blanks, collects the places from the left and reverses them once their
// count is known. For "0 1 d d d d d d X" Tamanho becomes 9, the X lands at index 0 and the
// leading 0 at index 8.
TParametrosIE Montar(const TRegraIE &ARegra)
{
    std::array<TPosicaoIE, 14> lEsquerda{};
    int lTamanho = 0;
    std::string_view lPadrao(ARegra.Padrao);
    while (!lPadrao.empty()) {
        // find gives npos for the last token; the minimum turns that into the end of the text. The
        // next cut needs the same clamp, as remove_prefix past the end is undefined.
        const size_t lFim = std::min(lPadrao.find(' '), lPadrao.size());
        std::string_view lToken = lPadrao.substr(0, lFim);
        lPadrao.remove_prefix(std::min(lFim + 1, lPadrao.size()));
        // Two blanks in a row give an empty token, which must not reach front() below.
        if (lToken.empty())
            continue;
        TPosicaoIE lPos;
        if (lToken == "d")
            lPos = {TPosicaoIE::Digito, "0-9"};
        else if (lToken == "X")
            lPos = {TPosicaoIE::DVX, "DVX"};
        else if (lToken == "Y")
            lPos = {TPosicaoIE::DVY, "DVY"};
        else if (lToken.front() == '[') {
            // Drops both brackets. Without a comma the token counts as a range, so a single value
            // is written bare, not in brackets.
            lToken = lToken.substr(1, lToken.size() - 2);
            lPos = {lToken.find(',') != std::string_view::npos ? TPosicaoIE::Lista : TPosicaoIE::Faixa, lToken};
        } else
            lPos = {TPosicaoIE::Igual, lToken};
        lEsquerda[lTamanho++] = lPos;
    }
    TParametrosIE lParametros;
    lParametros.Tamanho = lTamanho;
    for (int i = 0; i < lTamanho; ++i)
        lParametros.Posicoes[lTamanho - 1 - i] = lEsquerda[i];
    lParametros.Regra1 = ARegra.Regra1;
    lParametros.Modulo1 = ARegra.Modulo1;
    lParametros.Linha1 = ARegra.Linha1;
    lParametros.Regra2 = ARegra.Regra2;
    lParametros.Modulo2 = ARegra.Modulo2;
    lParametros.Linha2 = ARegra.Linha2;
    lParametros.FatorF = ARegra.FatorF;
    lParametros.FatorG = ARegra.FatorG;
    return lParametros;
}

// Rule names packed in an integer: the look-up runs on every validation.
constexpr quint32 Codigo(std::string_view ANome)
{
    // Eight bits per character, so four fit: "AC9" becomes 0x414339.
    quint32 lCodigo = 0;
    for (const char c : ANome)
        lCodigo = (lCodigo << 8) | quint8(c);
    return lCodigo;
}

// Finds a rule by its exact name, or gives nullptr. The result points into a static array, so
// callers may keep it but not free it.
const TParametrosIE *Regra(std::string_view ANome)
{
    struct TMontada {
        quint32 Codigo;
        TParametrosIE Parametros;
    };
    // Built on the first call, and only once even if several threads arrive together. It is const
    // from then on; changes for one text go into TAjustesIE.
    static const auto kMontadas = [] {
        std::array<TMontada, std::size(kRegras)> lMontadas;
        for (size_t i = 0; i < std::size(kRegras); ++i)
            lMontadas[i] = {Codigo(kRegras[i].Nome), Montar(kRegras[i])};
        return lMontadas;
    }();
    const quint32 lCodigo = Codigo(ANome);
    for (const TMontada &lMontada : kMontadas)
        if (lMontada.Codigo == lCodigo)
            return &lMontada.Parametros;
    return nullptr;
}

// What a state changes in its rule for a given text.
struct TAjustesIE {
    std::string_view Regra1, Regra2;
    int Modulo1 = 11, Modulo2 = 11;
    int FatorF = 0, FatorG = 0;
};

// The state's rule for this text; some states have two layouts told apart by length or
// by the first character, and some tweak factors by range. nullptr for EX.
const TParametrosIE *SelecionarRegra(const QString &AUF, QString &ATexto, TAjustesIE &AAjustes, QString &AMsgErro)
{
    // The UF was checked against the list: two ASCII letters.
    const char lUF[2] = {char(AUF.at(0).unicode()), char(AUF.at(1).unicode())};
    // lUF has no terminator, hence the explicit length. The view must not leave this function,
    // since the array is local.
    const std::string_view lSigla(lUF, 2);
    std::string_view lNome = lSigla;
    const qsizetype lTamanho = ATexto.size();
    // The length is taken as received, before ValidarInscEst pads it, and every length but the one
    // tested falls to the other layout. Eight digits for AC select AC13 and are then padded to 13
    // or refused for their length.
    if (lSigla == "AC")
        lNome = lTamanho == 9 ? "AC9" : "AC13";
    else if (lSigla == "PE")
        lNome = lTamanho == 14 ? "PE14" : "PE9";
    else if (lSigla == "RN")
        lNome = lTamanho == 9 ? "RN9" : "RN10";
    else if (lSigla == "RO")
        lNome = lTamanho == 9 ? "RO9" : "RO14";
    else if (lSigla == "SP")
        lNome = ATexto.startsWith(u'P') ? "SP13" : "SP12";
    else if (lSigla == "TO")
        lNome = lTamanho != 11 ? "TO9" : ATexto.at(2) == u'9' ? "TO99" : "TO11";

    const TParametrosIE *lRegra = Regra(lNome);
    if (!lRegra)
        return nullptr;
    // Copied before the state branches, which overwrite single fields; the shared rule stays as it
    // is.
    AAjustes = {lRegra->Regra1, lRegra->Regra2, lRegra->Modulo1, lRegra->Modulo2, lRegra->FatorF, lRegra->FatorG};

    // AP has three bands, compared as text, which orders numbers of equal length correctly. Below
    // the first limit the rule adds 5 and turns 11 into 0. In the middle band FatorF = 1 adds 9
    // and turns 11 into 1: a sum of 24 becomes 33, remainder 0, result 11, digit 1. Above it plain
    // E adds nothing.
    if (lSigla == "AP") {
        if (ATexto >= u"030170010" && ATexto <= u"030190229")
            AAjustes.FatorF = 1;
        else if (ATexto >= u"030190230")
            AAjustes.Regra1 = "E";
    } else if (lSigla == "BA") {
        // Done whatever FAjustarTamanho says, and before the modulus is chosen, because that
        // depends on the second place of the nine-place form. With eight digits this is the first
        // one typed.
        if (lTamanho < 9)
            ATexto = AjustarZeros(ATexto, 9);
        const int lModulo = QStringView(u"0123458").contains(ATexto.at(1)) ? 10 : 11;
        AAjustes.Modulo1 = AAjustes.Modulo2 = lModulo;
    } else if (lSigla == "GO") {
        // A leading P passes the caller's character test, so both places are checked before the
        // arithmetic; -1 matches no accepted prefix. The message does not stop the validation: the
        // rule is still returned, and a later failure replaces the text with its own.
        const int lPrefixo = IsDigito(ATexto.at(0)) && IsDigito(ATexto.at(1))
                                 ? (ATexto.at(0).unicode() - u'0') * 10 + (ATexto.at(1).unicode() - u'0')
                                 : -1;
        if (!(lPrefixo == 10 || lPrefixo == 11 || (lPrefixo >= 20 && lPrefixo <= 29)))
            AMsgErro = QStringLiteral("Prefixo IE Inválido 10 ou 11 / 20 a 29");
        // In this band a remainder of 1, which gives 10, yields digit 1 instead of 0.
        if (ATexto >= u"101031050" && ATexto <= u"101199979")
            AAjustes.FatorG = 1;
    } else if (lSigla == "MT") {
        // Only nine digits are filled up here; other short lengths depend on FAjustarTamanho.
        if (lTamanho == 9)
            ATexto = AjustarZeros(ATexto, 11);
    }
    return lRegra;
}

// "Insc.Estadual inválida para XX " per state, and the most frequent message whole,
// built once so that a wrong check digit costs no text building.
struct TMensagensUF {
    QString Prefixo;
    QString DigitoInvalido;
};
// Looks the state up directly by its letters: SP is slot 18 * 26 + 15 = 483. Gives nullptr for
// anything but two capitals and for pairs without a rule, whose slot keeps an empty Prefixo.
const TMensagensUF *MensagensUF(const QString &AUF)
{
    static const auto kMensagens = [] {
        std::array<TMensagensUF, 26 * 26> lMensagens;
        for (const TRegraIE &lRegra : kRegras) {
            const QString lUF = QString::fromLatin1(lRegra.Nome, 2);
            // Several layouts of one state share a slot and write the same texts into it.
            TMensagensUF &m = lMensagens[(lUF.at(0).unicode() - u'A') * 26 + (lUF.at(1).unicode() - u'A')];
            m.Prefixo = QStringLiteral("Insc.Estadual inválida para ") + lUF + u' ';
            m.DigitoInvalido = m.Prefixo + QStringLiteral("Dígito verificador inválido.");
        }
        return lMensagens;
    }();
    if (AUF.size() != 2)
        return nullptr;
    const int a = AUF.at(0).unicode() - u'A', b = AUF.at(1).unicode() - u'A';
    if (a < 0 || a >= 26 || b < 0 || b >= 26 || kMensagens[a * 26 + b].Prefixo.isEmpty())
        return nullptr;
    return &kMensagens[a * 26 + b];
}

// Judges one place alone. DVX and DVY accept any digit here; whether it is the right one is
// settled after CalcularDigitoIE.
bool ConferePosicao(const TPosicaoIE &APosicao, QChar AChar)
{
    const char16_t c = AChar.unicode();
    switch (APosicao.Tipo) {
    case TPosicaoIE::Vazio: return c == u' ';
    case TPosicaoIE::Digito:
    case TPosicaoIE::DVX:
    case TPosicaoIE::DVY: return IsDigito(AChar);
    case TPosicaoIE::Lista:
        for (const char lPermitido : APosicao.Texto)
            if (lPermitido != ',' && c == char16_t(lPermitido))
                return true;
        return false;
    // The range text has the form "1-9", so its ends are at 0 and 2.
    case TPosicaoIE::Faixa: return c >= char16_t(APosicao.Texto[0]) && c <= char16_t(APosicao.Texto[2]);
    case TPosicaoIE::Igual: return APosicao.Texto.size() == 1 && c == char16_t(APosicao.Texto[0]);
    }
    return false;
}

// Sums digit times weight, reduces by the modulus and brings the result to one digit. The text
// includes its check digits, but each row gives weight 0 to the digit being computed, so it cannot
// affect its own sum. With modulus 11 a sum of 102 leaves 3: E gives 8, D gives 3.
int CalcularDigitoIE(const TTexto14 &ATexto14, std::string_view ARegra, int AModulo, int ALinha, int AFatorF,
                     int AFatorG)
{
    const bool lA = ARegra.find('A') != std::string_view::npos;
    int lSoma = 0;
    for (int i = 0; i < 14; ++i) {
        const QChar c = ATexto14.at(i);
        // Blanks in front and the P of SP13 carry no value.
        if (!IsDigito(c))
            continue;
        const int lParcela = (c.unicode() - u'0') * kPesos[ALinha - 1][13 - i];
        lSoma += lParcela;
        // Adding the tens once more equals a digit sum only under modulus 10: a product of 14 adds
        // 15, which leaves the same remainder as 1 + 4.
        if (lA)
            lSoma += lParcela / 10;
    }
    // A did its work in the loop; the empty branch keeps B and C from applying as well.
    if (lA) {
    } else if (ARegra.find('B') != std::string_view::npos)
        lSoma *= 10;
    else if (ARegra.find('C') != std::string_view::npos)
        lSoma += 5 + 4 * AFatorF;
    int lDigito = lSoma % AModulo;
    // Remainder 0 gives the modulus itself, 10 or 11, which the replacements below turn into one
    // digit.
    if (ARegra.find('E') != std::string_view::npos)
        lDigito = AModulo - lDigito;
    if (lDigito == 10)
        lDigito = AFatorG;
    else if (lDigito == 11)
        lDigito = AFatorF;
    return lDigito;
}

struct TMascaraIE {
    const char16_t *UF;
    const char16_t *Mascara;
};
// PE, RN, SP and TO are absent because their mask depends on the number; FormatarIE picks it
// before looking here.
constexpr TMascaraIE kMascarasIE[] = {
    {u"AC", u"**.***.***/***-**"}, {u"AL", u"*********"},        {u"AP", u"*********"},
    {u"AM", u"**.***.***-*"},      {u"BA", u"*******-**"},       {u"CE", u"********-*"},
    {u"DF", u"***********-**"},    {u"ES", u"*********"},        {u"GO", u"**.***.***-*"},
    {u"MA", u"*********"},         {u"MT", u"**********-*"},     {u"MS", u"**.***.***-*"},
    {u"MG", u"***.***.***/****"},  {u"PA", u"**-******-*"},      {u"PB", u"********-*"},
    {u"PR", u"***.*****-**"},      {u"PI", u"*********"},        {u"RJ", u"**.***.**-*"},
    {u"RS", u"***/*******"},       {u"RO", u"*************-*"},  {u"RR", u"********-*"},
    {u"SC", u"***.***.***"},       {u"SE", u"**.***.***-*"},
};

}  // namespace

// Goes from exemption through UF, characters, length and places to the check digits, each step
// relying on the one before. FMsgErro carries the outcome. Once a rule has been looked up,
// FDoctoValidado receives the text with any added zeros, even on failure; the earlier exits leave
// it alone and give a message without the state prefix.
void TDOZuValidador::ValidarInscEst()
{
    if (MaiusculasAscii(TrimDelphi(FDoctoValidado)) == u"ISENTO")
        return;
    if (FComplemento.isEmpty()) {
        FMsgErro = QStringLiteral("Informe a UF no campo Complemento");
        return;
    }
    ValidarUF(FComplemento);
    if (!FMsgErro.isEmpty())
        return;

    QString lTexto = FDoctoValidado;
    // Needs two characters, since SelecionarRegra reads places 0 and 1 unchecked. P passes for any
    // state here and is refused later where the pattern has none.
    bool lCaracteresOk = lTexto.size() >= 2 && (IsDigito(lTexto.at(0)) || lTexto.at(0) == u'P');
    for (qsizetype i = 1; lCaracteresOk && i < lTexto.size(); ++i)
        lCaracteresOk = IsDigito(lTexto.at(i));
    if (!lCaracteresOk) {
        FMsgErro = QStringLiteral("Caracteres inválidos na Inscrição Estadual");
        return;
    }

    TAjustesIE lAjustes;
    // lTexto may come back longer (BA, MT) and FMsgErro already set (GO). A nullptr leaves
    // lTamanho at 0, which ends in the length message.
    const TParametrosIE *lRegra = SelecionarRegra(FComplemento, lTexto, lAjustes, FMsgErro);
    const int lTamanho = lRegra ? lRegra->Tamanho : 0;
    // AjustarZeros also shortens, keeping the first lTamanho characters, so with this option the
    // length test cannot fail for a state that has a rule.
    if (FAjustarTamanho && lTamanho > 0)
        lTexto = AjustarZeros(lTexto, lTamanho);

    bool lSoDigitoInvalido = false;
    if (lTamanho == 0 || lTamanho != lTexto.size()) {
        FMsgErro = QStringLiteral("Tamanho inválido: Esperado %1 caracteres, mas foram digitados somente %2 caracteres.")
                       .arg(lTamanho)
                       .arg(lTexto.size());
    } else {
        // Right-aligned in 14 places, blanks in front.
        const TTexto14 lTexto14{lTexto};
        // -1 equals no computed digit.
        int lDVX = -1, lDVY = -1;
        bool lPosicoesOk = true;
        // Walks from the left, so the message names the first wrong place, counted from 1: with
        // nine places, entry 8 is place 1. Entries from lTamanho up compare a blank with Vazio and
        // pass.
        for (int lEntrada = 13; lEntrada >= 0; --lEntrada) {
            const TPosicaoIE &lPosicao = lRegra->Posicoes[lEntrada];
            const QChar c = lTexto14.at(13 - lEntrada);
            if (!ConferePosicao(lPosicao, c)) {
                FMsgErro = QStringLiteral("Dígito %1 deveria ser %2 ")
                               .arg(lTamanho - lEntrada)
                               .arg(QLatin1String(lPosicao.Texto.data(), lPosicao.Texto.size()));
                lPosicoesOk = false;
                break;
            }
            if (lPosicao.Tipo == TPosicaoIE::DVX)
                lDVX = c.unicode() - u'0';
            else if (lPosicao.Tipo == TPosicaoIE::DVY)
                lDVY = c.unicode() - u'0';
        }
        if (lPosicoesOk) {
            const int lDigito1 = CalcularDigitoIE(lTexto14, lAjustes.Regra1, lAjustes.Modulo1, lRegra->Linha1,
                                                  lAjustes.FatorF, lAjustes.FatorG);
            FDigitoCalculado.Um(lDigito1);
            bool lOk = lDigito1 == lDVX;
            // The row for the second digit also weighs the first one as typed, so it is used only
            // once the first is confirmed. After a wrong first digit FDigitoCalculado has received
            // that digit alone.
            if (lOk && lRegra->Linha2 != 0) {
                const int lDigito2 = CalcularDigitoIE(lTexto14, lAjustes.Regra2, lAjustes.Modulo2, lRegra->Linha2,
                                                      lAjustes.FatorF, lAjustes.FatorG);
                FDigitoCalculado.Um(lDigito2);
                lOk = lDigito2 == lDVY;
            }
            if (!lOk) {
                FMsgErro = QStringLiteral("Dígito verificador inválido.");
                AdicionarDigito(QStringLiteral(".. Calculado: "));
                // The prepared message contains no digits, so it serves only when the correct ones
                // are not to be shown.
                lSoDigitoInvalido = !FExibeDigitoCorreto;
            }
        }
    }

    FDoctoValidado = TrimDelphi(lTexto);
    if (FMsgErro.isEmpty())
        return;
    const TMensagensUF *lMensagens = MensagensUF(FComplemento);
    if (lSoDigitoInvalido && lMensagens) {
        FMsgErro = lMensagens->DigitoInvalido;
        return;
    }
    QString lMensagem;
    lMensagem.reserve(40 + FComplemento.size() + FMsgErro.size());
    // A UF without a rule, such as EX, has no prepared prefix and gets the same wording built
    // here.
    if (lMensagens)
        lMensagem.append(lMensagens->Prefixo);
    else
        lMensagem.append(QStringLiteral("Insc.Estadual inválida para ")).append(FComplemento).append(u' ');
    lMensagem.append(FMsgErro);
    FMsgErro = lMensagem;
}

// Lays the number over its state's mask without validating it. Length tests count AIE as passed,
// so it should come without separators.
QString FormatarIE(const QString &AIE, const QString &AUF)
{
    if (MaiusculasAscii(TrimDelphi(AIE)) == u"ISENTO")
        return AIE;

    const QString lUF = MaiusculasAscii(AUF);
    QString lMascara;
    if (lUF == u"PE")
        lMascara = AIE.size() < 10 ? QStringLiteral("*******-**") : QStringLiteral("**.*.***.*******-*");
    else if (lUF == u"RN")
        lMascara = AIE.size() < 10 ? QStringLiteral("**.***.***-*") : QStringLiteral("**.*.***.***-*");
    else if (lUF == u"SP")
        lMascara = (AIE.size() >= 2 && AIE.startsWith(u'P')) ? QStringLiteral("*-********.*/***")
                                                             : QStringLiteral("***.***.***.***");
    else if (lUF == u"TO")
        lMascara = AIE.size() == 11 ? QStringLiteral("**.**.******-*") : QStringLiteral("**.***.***-*");
    else {
        for (const TMascaraIE &lItem : kMascarasIE)
            if (lUF == QStringView(lItem.UF)) {
                lMascara = QString::fromUtf16(lItem.Mascara);
                break;
            }
        // Without a known mask, one star per character adds no separator.
        if (lMascara.isEmpty())
            lMascara = QString(AIE.size(), u'*');
    }

    // Filled from the right: missing places get "0", surplus leading characters are dropped.
    const QString lCaracteres = ApenasDigitosELetras(AIE);
    qsizetype lProximo = lCaracteres.size() - 1;
    for (qsizetype i = lMascara.size() - 1; i >= 0; --i) {
        if (lMascara.at(i) != u'*')
            continue;
        lMascara[i] = lProximo >= 0 ? lCaracteres.at(lProximo--) : QChar(u'0');
    }
    return lMascara;
}
