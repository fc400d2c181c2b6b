// State registrations (IE): one engine driven by a table of per-state rules.
#include "TDOZuValidador.h"

#include "TDOZuValidadorUtil.h"

#include <array>
#include <cstring>
#include <string_view>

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
    const char *Regra1;
    int Modulo1, Linha1;
    const char *Regra2;
    int Modulo2, Linha2;
    int FatorF, FatorG;
};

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
    {"TO11", "2 9 [0,9] [1,2,3,9] d d d d d d X",         "E", 11, 6,        "", 0, 0,          0, 0},
    {"TO9",  "d d d d d d d d X",                         "E", 11, 1,        "", 0, 0,          0, 0},
};

// A place of the registration; Texto is what the position message shows.
struct TPosicaoIE {
    enum TTipo : quint8 { Vazio, Digito, DVX, DVY, Lista, Faixa, Igual } Tipo = Vazio;
    std::string_view Texto;
};

struct TParametrosIE {
    int Tamanho = 0;
    std::array<TPosicaoIE, 14> Posicoes{};  // index 0 is the last character
    std::string_view Regra1 = "E", Regra2;
    int Modulo1 = 11, Linha1 = 1, Modulo2 = 0, Linha2 = 0;
    int FatorF = 0, FatorG = 0;
};

TParametrosIE Montar(const TRegraIE &ARegra)
{
    std::array<TPosicaoIE, 14> lEsquerda{};
    int lTamanho = 0;
    std::string_view lPadrao(ARegra.Padrao);
    while (!lPadrao.empty()) {
        const size_t lFim = std::min(lPadrao.find(' '), lPadrao.size());
        std::string_view lToken = lPadrao.substr(0, lFim);
        lPadrao.remove_prefix(std::min(lFim + 1, lPadrao.size()));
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

const TParametrosIE *Regra(const char *ANome)
{
    static const auto kMontadas = [] {
        std::array<TParametrosIE, std::size(kRegras)> lMontadas;
        for (size_t i = 0; i < std::size(kRegras); ++i)
            lMontadas[i] = Montar(kRegras[i]);
        return lMontadas;
    }();
    for (size_t i = 0; i < std::size(kRegras); ++i)
        if (std::strcmp(kRegras[i].Nome, ANome) == 0)
            return &kMontadas[i];
    return nullptr;
}

// The state's rule for this text; some states have two layouts told apart by length or
// by the first character, and some tweak factors by range. Returns false for EX.
bool SelecionarRegra(const QString &AUF, QString &ATexto, TParametrosIE &AParametros, QString &AMsgErro)
{
    const QByteArray lUF = AUF.toLatin1();
    const char *lNome = lUF.constData();
    const qsizetype lTamanho = ATexto.size();
    if (AUF == u"AC")
        lNome = lTamanho == 9 ? "AC9" : "AC13";
    else if (AUF == u"PE")
        lNome = lTamanho == 14 ? "PE14" : "PE9";
    else if (AUF == u"RN")
        lNome = lTamanho == 9 ? "RN9" : "RN10";
    else if (AUF == u"RO")
        lNome = lTamanho == 9 ? "RO9" : "RO14";
    else if (AUF == u"SP")
        lNome = ATexto.startsWith(u'P') ? "SP13" : "SP12";
    else if (AUF == u"TO")
        lNome = lTamanho == 11 ? "TO11" : "TO9";

    const TParametrosIE *lRegra = Regra(lNome);
    if (!lRegra)
        return false;
    AParametros = *lRegra;

    if (AUF == u"AP") {
        if (ATexto >= u"030170010" && ATexto <= u"030190229")
            AParametros.FatorF = 1;
        else if (ATexto >= u"030190230")
            AParametros.Regra1 = "E";
    } else if (AUF == u"BA") {
        if (lTamanho < 9)
            ATexto = AjustarZeros(ATexto, 9);
        const int lModulo = QStringLiteral("0123458").contains(ATexto.at(1)) ? 10 : 11;
        AParametros.Modulo1 = AParametros.Modulo2 = lModulo;
    } else if (AUF == u"GO") {
        bool lOk = false;
        const int lPrefixo = ATexto.left(2).toInt(&lOk);
        if (!lOk || !(lPrefixo == 10 || lPrefixo == 11 || (lPrefixo >= 20 && lPrefixo <= 29)))
            AMsgErro = QStringLiteral("Prefixo IE Inválido 10 ou 11 / 20 a 29");
        if (ATexto >= u"101031050" && ATexto <= u"101199979")
            AParametros.FatorG = 1;
    } else if (AUF == u"MT") {
        if (lTamanho == 9)
            ATexto = AjustarZeros(ATexto, 11);
    }
    return true;
}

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
    case TPosicaoIE::Faixa: return c >= char16_t(APosicao.Texto[0]) && c <= char16_t(APosicao.Texto[2]);
    case TPosicaoIE::Igual: return APosicao.Texto.size() == 1 && c == char16_t(APosicao.Texto[0]);
    }
    return false;
}

int CalcularDigitoIE(const QString &ATexto14, std::string_view ARegra, int AModulo, int ALinha, int AFatorF,
                     int AFatorG)
{
    const bool lA = ARegra.find('A') != std::string_view::npos;
    int lSoma = 0;
    for (int i = 0; i < 14; ++i) {
        const QChar c = ATexto14.at(i);
        if (!IsDigito(c))
            continue;
        const int lParcela = (c.unicode() - u'0') * kPesos[ALinha - 1][13 - i];
        lSoma += lParcela;
        if (lA)
            lSoma += lParcela / 10;
    }
    if (lA) {
    } else if (ARegra.find('B') != std::string_view::npos)
        lSoma *= 10;
    else if (ARegra.find('C') != std::string_view::npos)
        lSoma += 5 + 4 * AFatorF;
    int lDigito = lSoma % AModulo;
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
    bool lCaracteresOk = lTexto.size() >= 2 && (IsDigito(lTexto.at(0)) || lTexto.at(0) == u'P');
    for (qsizetype i = 1; lCaracteresOk && i < lTexto.size(); ++i)
        lCaracteresOk = IsDigito(lTexto.at(i));
    if (!lCaracteresOk) {
        FMsgErro = QStringLiteral("Caracteres inválidos na Inscrição Estadual");
        return;
    }

    TParametrosIE lParametros;
    SelecionarRegra(FComplemento, lTexto, lParametros, FMsgErro);
    if (FAjustarTamanho && lParametros.Tamanho > 0)
        lTexto = AjustarZeros(lTexto, lParametros.Tamanho);

    if (lParametros.Tamanho == 0 || lParametros.Tamanho != lTexto.size()) {
        FMsgErro = QStringLiteral("Tamanho inválido: Esperado %1 caracteres, mas foram digitados somente %2 caracteres.")
                       .arg(lParametros.Tamanho)
                       .arg(lTexto.size());
    } else {
        const QString lTexto14 = QString(14 - lTexto.size(), u' ') + lTexto;
        int lDVX = -1, lDVY = -1;
        bool lPosicoesOk = true;
        for (int lEntrada = 13; lEntrada >= 0; --lEntrada) {
            const TPosicaoIE &lPosicao = lParametros.Posicoes[lEntrada];
            const QChar c = lTexto14.at(13 - lEntrada);
            if (!ConferePosicao(lPosicao, c)) {
                FMsgErro = QStringLiteral("Dígito %1 deveria ser %2 ")
                               .arg(lParametros.Tamanho - lEntrada)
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
            const int lDigito1 = CalcularDigitoIE(lTexto14, lParametros.Regra1, lParametros.Modulo1,
                                                  lParametros.Linha1, lParametros.FatorF, lParametros.FatorG);
            FDigitoCalculado = QString::number(lDigito1);
            bool lOk = lDigito1 == lDVX;
            if (lOk && lParametros.Linha2 != 0) {
                const int lDigito2 = CalcularDigitoIE(lTexto14, lParametros.Regra2, lParametros.Modulo2,
                                                      lParametros.Linha2, lParametros.FatorF, lParametros.FatorG);
                FDigitoCalculado = QString::number(lDigito2);
                lOk = lDigito2 == lDVY;
            }
            if (!lOk) {
                FMsgErro = QStringLiteral("Dígito verificador inválido.");
                AdicionarDigito(QStringLiteral(".. Calculado: "));
            }
        }
    }

    FDoctoValidado = TrimDelphi(lTexto);
    if (!FMsgErro.isEmpty())
        FMsgErro = QStringLiteral("Insc.Estadual inválida para ") + FComplemento + u' ' + FMsgErro;
}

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
