#include "TDOZuValidador.h"

#include "TDOZuValidadorUtil.h"
#include "TStringList.h"
#include "ListasComuns.h"

#include <array>

using namespace DOZuValidadorUtil;

namespace {

QString Rotulo(TDOZuValTipoDocto ATipo)
{
    switch (ATipo) {
    case docCPF: return QStringLiteral("CPF");
    case docCNPJ: return QStringLiteral("CNPJ");
    case docUF: return QStringLiteral("UF");
    case docInscEst: return QStringLiteral("Inscrição Estadual");
    case docNumCheque: return QStringLiteral("Número de Cheque");
    case docPIS: return QStringLiteral("PIS");
    case docCEP: return QStringLiteral("CEP");
    case docCartaoCredito: return QStringLiteral("Número de Cartão");
    case docSuframa: return QStringLiteral("SUFRAMA");
    case docGTIN: return QStringLiteral("GTIN");
    case docRenavam: return QStringLiteral("Renavam");
    case docEmail: return QStringLiteral("E-Mail");
    case docCNH: return QStringLiteral("Carteira Nacional de Habilitação");
    case docPrefixoGTIN: return QStringLiteral("Prefixo do Código GTIN");
    case docCAEPF: return QStringLiteral("CAEPF");
    case docPlacaMercosul: return QStringLiteral("Placa");
    case docCNS: return QStringLiteral("Número Cartão Nacional do SUS");
    }
    throw EDOZuValidadorException(QStringLiteral("Tipo de documento informado inválido!"));
}

bool TodosIguais(const QString &S)
{
    for (const QChar c : S)
        if (c != S.at(0))
            return false;
    return true;
}

// The 27 states and EX (abroad), from the shared list; exact, case-sensitive.
constexpr std::array<bool, 26 * 26> kUFs = [] {
    std::array<bool, 26 * 26> lUFs{};
    for (const auto &lSigla : kUFsDasListas)
        lUFs[(lSigla.Codigo[0] - 'A') * 26 + (lSigla.Codigo[1] - 'A')] = true;
    return lUFs;
}();

bool UFConhecida(const QString &AUF)
{
    if (AUF.size() != 2)
        return false;
    const int a = AUF.at(0).unicode() - u'A', b = AUF.at(1).unicode() - u'A';
    return a >= 0 && a < 26 && b >= 0 && b < 26 && kUFs[a * 26 + b];
}

struct TFaixaCEP {
    int De, Ate;
    const char16_t *UF;
};
// Tried in this order; 01000000 is the first CEP in use, and 78900000-78999999 is no state's.
constexpr TFaixaCEP kFaixasCEP[] = {
    {1000000, 19999999, u"SP"},  {20000000, 28999999, u"RJ"}, {29000000, 29999999, u"ES"},
    {30000000, 39999999, u"MG"}, {40000000, 48999999, u"BA"}, {49000000, 49999999, u"SE"},
    {50000000, 56999999, u"PE"}, {57000000, 57999999, u"AL"}, {58000000, 58999999, u"PB"},
    {59000000, 59999999, u"RN"}, {60000000, 63999999, u"CE"}, {64000000, 64999999, u"PI"},
    {65000000, 65999999, u"MA"}, {66000000, 68899999, u"PA"}, {68900000, 68999999, u"AP"},
    {69000000, 69299999, u"AM"}, {69300000, 69399999, u"RR"}, {69400000, 69899999, u"AM"},
    {69900000, 69999999, u"AC"}, {70000000, 72799999, u"DF"}, {72800000, 72999999, u"GO"},
    {73000000, 73699999, u"DF"}, {73700000, 76799999, u"GO"}, {77000000, 77999999, u"TO"},
    {78000000, 78899999, u"MT"}, {76800000, 76999999, u"RO"}, {79000000, 79999999, u"MS"},
    {80000000, 87999999, u"PR"}, {88000000, 89999999, u"SC"}, {90000000, 99999999, u"RS"},
};

// GS1 prefixes accepted for a GTIN; the member organisations' table reduced to its bounds.
struct TFaixaPrefixo {
    int De, Ate;
};
constexpr TFaixaPrefixo kPrefixosGTIN[] = {
    {0, 139},   {200, 380}, {383, 383}, {385, 385}, {387, 387}, {389, 389}, {400, 440}, {450, 471},
    {474, 509}, {520, 521}, {528, 531}, {535, 535}, {539, 549}, {560, 560}, {569, 579}, {590, 590},
    {594, 594}, {599, 601}, {603, 604}, {608, 609}, {611, 611}, {613, 613}, {615, 616}, {618, 629},
    {640, 649}, {690, 709}, {729, 746}, {750, 750}, {754, 755}, {759, 771}, {773, 773}, {775, 775},
    {777, 780}, {784, 784}, {786, 786}, {789, 790}, {800, 850}, {858, 860}, {865, 865}, {867, 880},
    {884, 885}, {888, 888}, {890, 890}, {893, 893}, {896, 896}, {899, 919}, {930, 951}, {955, 955},
    {958, 958}, {960, 969}, {977, 984}, {990, 999},
};

int DigitoGTIN(const QString &ADados)
{
    const QString lDados = AjustarZeros(ADados, 13);
    int lSoma = 0;
    for (int i = 0; i < 13; ++i)
        lSoma += (lDados.at(i).unicode() - u'0') * ((i % 2 == 0) ? 3 : 1);
    return (10 - lSoma % 10) % 10;
}

const QString &CaracteresProibidosEmail()
{
    static const QString kProibidos = QStringLiteral(
        " àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*,;:\\|#$%&*§!()][{}<>˜ˆ´ªº+¹²³");
    return kProibidos;
}

}  // namespace

TDOZuValidador::TDOZuValidador() : FIgnorarChar(QStringLiteral("./-")) {}

QString TDOZuValidador::TextoLimpo()
{
    // The setter has usually just cleaned this very text: reuse it.
    if (!FLimpoValido) {
        FLimpo = LimparDocumento();
        FLimpoValido = true;
    }
    return FLimpo;
}

QString TDOZuValidador::LimparDocumento() const
{
    if (FTipoDocto == docEmail)
        return TrimDelphi(FDocumento);
    // Every validation cleans the text; typed digits alone need no copy at all.
    const qsizetype lTamanho = FDocumento.size();
    const QChar *lOrigem = FDocumento.constData();
    quint64 lMascara[2] = {0, 0};  // the ASCII characters of IgnorarChar
    bool lOutros = false;
    for (const QChar i : FIgnorarChar) {
        if (i.unicode() < 128)
            lMascara[i.unicode() >> 6] |= quint64(1) << (i.unicode() & 63);
        else
            lOutros = true;
    }
    auto lIgnorar = [&](QChar c) {
        const char16_t u = c.unicode();
        if (u < 128)
            return ((lMascara[u >> 6] >> (u & 63)) & 1) != 0;
        return lOutros && FIgnorarChar.contains(c);
    };
    qsizetype i = 0;
    while (i < lTamanho && !lIgnorar(lOrigem[i]) && !(lOrigem[i] >= u'a' && lOrigem[i] <= u'z'))
        ++i;
    if (i == lTamanho)
        return TrimDelphi(FDocumento);

    QString lResultado(lTamanho, Qt::Uninitialized);
    QChar *lDestino = lResultado.data();
    qsizetype k = 0;
    for (qsizetype j = 0; j < i; ++j)
        lDestino[k++] = lOrigem[j];
    for (; i < lTamanho; ++i) {
        const QChar c = lOrigem[i];
        if (lIgnorar(c))
            continue;
        lDestino[k++] = (c >= u'a' && c <= u'z') ? QChar(char16_t(c.unicode() - 32)) : c;
    }
    lResultado.truncate(k);
    return TrimDelphi(lResultado);
}

void TDOZuValidador::SetDocumento(const QString &AValue)
{
    if (AValue == FDocumento)
        return;
    FDocumento = AValue;
    FLimpoValido = false;
    FMsgErro = QStringLiteral("Função Validar não foi chamada");
    FDigitoCalculado.clear();
    FDoctoValidado = TextoLimpo();
}

void TDOZuValidador::AjustarDocto(int ATamanho)
{
    if (FAjustarTamanho)
        FDoctoValidado = AjustarZeros(FDoctoValidado, ATamanho);
}

void TDOZuValidador::AdicionarDigito(const QString &ASufixo)
{
    if (FExibeDigitoCorreto)
    {
        FMsgErro += ASufixo;
        FMsgErro += FDigitoCalculado.View();
    }
}

int TDOZuValidador::CalcularModulo(const QString &ADocumento)
{
    FModulo.SetDocumento(ADocumento);
    FModulo.Calcular();
    return FModulo.DigitoFinal();
}

void TDOZuValidador::CalcularDoisDigitos(int ATamanhoBase)
{
    // CPF and CNPJ bases are short: both passes run over one stack buffer.
    char16_t lBase[16];
    Q_ASSERT(ATamanhoBase < 16 && FDoctoValidado.size() >= ATamanhoBase);
    for (int i = 0; i < ATamanhoBase; ++i)
        lBase[i] = FDoctoValidado.at(i).unicode();
    FModulo.Calcular(QStringView(lBase, ATamanhoBase));
    const int lDigito1 = FModulo.DigitoFinal();
    lBase[ATamanhoBase] = char16_t(u'0' + lDigito1);
    FModulo.Calcular(QStringView(lBase, ATamanhoBase + 1));
    FDigitoCalculado.Dois(lDigito1, FModulo.DigitoFinal());
}

bool TDOZuValidador::Validar()
{
    FMsgErro.clear();
    FDoctoValidado = TextoLimpo();
    FDigitoCalculado.clear();

    if (FDoctoValidado.isEmpty()) {
        if (FPermiteVazio)
            return true;
        FMsgErro = Rotulo(FTipoDocto) + QStringLiteral(" não pode ser vazio.");
    }

    if (FMsgErro.isEmpty()) {
        switch (FTipoDocto) {
        case docCPF: ValidarCPF(); break;
        case docCNPJ: ValidarCNPJ(); break;
        case docUF: ValidarUF(FDoctoValidado); break;
        case docInscEst: ValidarInscEst(); break;
        case docNumCheque: ValidarCheque(); break;
        case docPIS: ValidarPIS(); break;
        case docCEP: ValidarCEP(); break;
        case docCartaoCredito: ValidarCartao(); break;
        case docSuframa: ValidarSuframa(); break;
        case docGTIN: ValidarGTIN(); break;
        case docRenavam: ValidarRenavam(); break;
        case docEmail: ValidarEmail(); break;
        case docCNH: ValidarCNH(); break;
        case docPrefixoGTIN: ValidarPrefixoGTIN(); break;
        case docCAEPF: ValidarCAEPF(); break;
        case docPlacaMercosul: ValidarPlaca(); break;
        case docCNS: ValidarCNS(); break;
        default:
            throw EDOZuValidadorException(QStringLiteral("Tipo de documento informado inválido!"));
        }
    }

    if (FMsgErro.isEmpty())
        return true;
    if (OnMsgErro)
        OnMsgErro(FMsgErro);
    if (FRaiseExcept)
        throw EDOZuValidadorException(FMsgErro);
    return false;
}

void TDOZuValidador::ValidarCPF()
{
    AjustarDocto(11);
    if (FDoctoValidado.size() != 11 || !SoDigitos(FDoctoValidado)) {
        FMsgErro = QStringLiteral("CPF deve ter 11 dígitos. (Apenas números)");
        return;
    }
    if (TodosIguais(FDoctoValidado)) {
        FMsgErro = QStringLiteral("CPF inválido !");
        return;
    }
    FModulo.CalculoPadrao();
    FModulo.SetMultiplicadorFinal(11);
    CalcularDoisDigitos(9);
    if (QStringView(FDoctoValidado).right(2) != FDigitoCalculado.View()) {
        FMsgErro = QStringLiteral("CPF inválido.");
        AdicionarDigito(QStringLiteral(".. Dígito calculado: "));
    }
}

void TDOZuValidador::ValidarCNPJ()
{
    AjustarDocto(14);
    bool lValido = FDoctoValidado.size() == 14;
    for (qsizetype i = 0; lValido && i < FDoctoValidado.size(); ++i)
        lValido = IsDigitoOuLetra(FDoctoValidado.at(i));
    if (!lValido) {
        FMsgErro = QStringLiteral("CNPJ deve ter 14 dígitos. (Apenas letras e números)");
        return;
    }
    if (FDoctoValidado == QLatin1String("00000000000000")) {
        FMsgErro = QStringLiteral("CNPJ inválido.");
        return;
    }
    // Letters count their code minus that of '0', so the alphanumeric CNPJ needs no rule of its own.
    FModulo.CalculoPadrao();
    CalcularDoisDigitos(12);
    if (QStringView(FDoctoValidado).right(2) != FDigitoCalculado.View()) {
        FMsgErro = QStringLiteral("CNPJ inválido.");
        AdicionarDigito(QStringLiteral(".. Digito calculado: "));
    }
}

void TDOZuValidador::ValidarUF(const QString &AUF)
{
    // Matched as a whole code: a text holding a comma must not pass by matching
    // a stretch of the list ("AC,AL").
    if (!UFConhecida(AUF))
        FMsgErro = QStringLiteral("UF inválido: ") + AUF;
}

void TDOZuValidador::ValidarCheque()
{
    if (!SoDigitos(FDoctoValidado)) {
        FMsgErro = QStringLiteral("Digite apenas os números do Cheque");
        return;
    }
    FModulo.CalculoPadrao();
    FDigitoCalculado.Um(CalcularModulo(FDoctoValidado.left(FDoctoValidado.size() - 1)));
    if (QStringView(FDoctoValidado).right(1) != FDigitoCalculado.View()) {
        FMsgErro = QStringLiteral("Número de Cheque inválido.");
        AdicionarDigito(QStringLiteral(".. Dígito correto: "));
    }
}

void TDOZuValidador::ValidarPIS()
{
    AjustarDocto(11);
    if (FDoctoValidado.size() != 11 || !SoDigitos(FDoctoValidado)) {
        FMsgErro = QStringLiteral("PIS deve ter 11 dígitos. (Apenas números)");
        return;
    }
    FModulo.CalculoPadrao();
    FModulo.SetFormulaDigito(frModulo10PIS);
    FDigitoCalculado.Um(CalcularModulo(FDoctoValidado.left(10)));
    if (QStringView(FDoctoValidado).right(1) != FDigitoCalculado.View()) {
        FMsgErro = QStringLiteral("PIS inválido.");
        AdicionarDigito(QStringLiteral(".. Dígito calculado: "));
    }
}

void TDOZuValidador::ValidarCEP()
{
    if (FAjustarTamanho)
        FDoctoValidado = AjustarZeros(TrimDelphi(FDoctoValidado), 8);
    if (FDoctoValidado.size() != 8 || !SoDigitos(FDoctoValidado)) {
        FMsgErro = QStringLiteral("CEP deve ter 8 dígitos. (Apenas números)");
        return;
    }
    FComplemento = TrimDelphi(FComplemento);
    if (!FComplemento.isEmpty()) {
        ValidarUF(FComplemento);
        if (!FMsgErro.isEmpty())
            return;
    }
    const int lCEP = FDoctoValidado.toInt();
    for (const TFaixaCEP &lFaixa : kFaixasCEP) {
        if (lCEP >= lFaixa.De && lCEP <= lFaixa.Ate
            && (FComplemento.isEmpty() || FComplemento == QStringView(lFaixa.UF)))
            return;
    }
    FMsgErro = FComplemento.isEmpty() ? QStringLiteral("CEP inválido !")
                                      : QStringLiteral("CEP inválido para ") + FComplemento + QStringLiteral(" !");
}

void TDOZuValidador::ValidarCartao()
{
    if (!SoDigitos(FDoctoValidado)) {
        FMsgErro = QStringLiteral("Cartão deve ter apenas Números");
        return;
    }
    // Luhn: from the digit left of the check digit, every other one doubled.
    int lSoma = 0;
    bool lDobrar = true;
    for (qsizetype i = FDoctoValidado.size() - 2; i >= 0; --i) {
        int lValor = FDoctoValidado.at(i).unicode() - u'0';
        if (lDobrar)
            lValor *= 2;
        lSoma += lValor / 10 + lValor % 10;
        lDobrar = !lDobrar;
    }
    FDigitoCalculado.Um((10 - lSoma % 10) % 10);
    if (QStringView(FDoctoValidado).right(1) != FDigitoCalculado.View()) {
        FMsgErro = QStringLiteral("Numero do Cartão Inválido.");
        AdicionarDigito(QStringLiteral(".. Dígito calculado: "));
    }
}

void TDOZuValidador::ValidarSuframa()
{
    if (FDoctoValidado.size() < 9 || !SoDigitos(FDoctoValidado)) {
        FMsgErro = QStringLiteral("Código SUFRAMA deve ter no mínimo 9 dígitos. (Apenas números)");
        return;
    }
    FModulo.CalculoPadrao();
    FDigitoCalculado.Um(CalcularModulo(FDoctoValidado.left(8)));
    if (QStringView(FDoctoValidado).mid(8, 1) != FDigitoCalculado.View()) {
        FMsgErro = QStringLiteral("Número SUFRAMA inválido.");
        AdicionarDigito(QStringLiteral(" Dígito calculado: "));
    }
}

void TDOZuValidador::ValidarGTIN()
{
    if (!SoDigitos(FDoctoValidado)) {
        FMsgErro = QStringLiteral("Código GTIN inválido, o código GTIN deve conter somente números.");
        return;
    }
    const qsizetype lTamanho = FDoctoValidado.size();
    if (lTamanho != 8 && lTamanho != 12 && lTamanho != 13 && lTamanho != 14) {
        FMsgErro = QStringLiteral("Código GTIN inválido, o código GTIN deve ter 8, 12, 13 ou 14 caracteres.");
        return;
    }
    FDigitoCalculado.Um(DigitoGTIN(FDoctoValidado.left(lTamanho - 1)));
    if (QStringView(FDoctoValidado).right(1) != FDigitoCalculado.View()) {
        FMsgErro = QStringLiteral("Código GTIN inválido.");
        AdicionarDigito(QStringLiteral(" Dígito calculado: "));
    }
}

void TDOZuValidador::ValidarPrefixoGTIN()
{
    ValidarGTIN();
    if (!FMsgErro.isEmpty())
        return;
    const QString lCodigo = AjustarZeros(TrimDelphi(FDoctoValidado), 14);
    // GTIN-8 sits behind six zeros; the others carry their prefix after the first place.
    const bool lGTIN8 = lCodigo.left(6) == QLatin1String("000000");
    const int lPrefixo = lCodigo.mid(lGTIN8 ? 6 : 1, 3).toInt();
    for (const TFaixaPrefixo &lFaixa : kPrefixosGTIN)
        if (lPrefixo >= lFaixa.De && lPrefixo <= lFaixa.Ate) {
            FMsgErro.clear();
            return;
        }
    FMsgErro = QStringLiteral("Prefixo \"%1\" do GTIN \"%2\" informado inválido").arg(lPrefixo).arg(FDocumento);
}

void TDOZuValidador::ValidarRenavam()
{
    AjustarDocto(11);
    if (FDoctoValidado.size() != 11 || !SoDigitos(FDoctoValidado)) {
        FMsgErro = QStringLiteral("RENAVAM deve ter 11 dígitos. (Apenas números)");
        return;
    }
    static constexpr int kPesos[10] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    int lSoma = 0;
    for (int i = 0; i < 10; ++i)
        lSoma += (FDoctoValidado.at(i).unicode() - u'0') * kPesos[i];
    int lDigito = (lSoma * 10) % 11;
    if (lDigito == 10)
        lDigito = 0;
    FDigitoCalculado.Um(lDigito);
    if (QStringView(FDoctoValidado).right(1) != FDigitoCalculado.View()) {
        FMsgErro = QStringLiteral("RENAVAM inválido.");
        AdicionarDigito(QStringLiteral(".. Dígito calculado: "));
    }
}

void TDOZuValidador::ValidarEmail()
{
    // The address as typed: surrounding blanks make it invalid.
    const QString &lEmail = FDocumento;
    if (lEmail.size() < 8) {
        FMsgErro = QStringLiteral("e-mail não pode conter menos do que 8 caracteres!");
        return;
    }
    FMsgErro = QStringLiteral("e-mail inválido!");
    const qsizetype lArroba = lEmail.indexOf(u'@');
    if (lArroba < 0 || lEmail.count(u'@') != 1)
        return;
    if (!lEmail.contains(u'.') || lEmail.contains(QLatin1String("..")))
        return;
    const QChar lPrimeiro = lEmail.front(), lUltimo = lEmail.back();
    if (lPrimeiro == u'.' || lPrimeiro == u'@' || lUltimo == u'.' || lUltimo == u'@')
        return;
    if (lEmail.at(lArroba - 1) == u'.' || lEmail.at(lArroba + 1) == u'.')
        return;
    if (lEmail.indexOf(u'.', lArroba + 1) < 0)
        return;
    for (const QChar c : lEmail)
        if (CaracteresProibidosEmail().contains(c))
            return;
    FMsgErro.clear();
}

void TDOZuValidador::ValidarCNH()
{
    if (FDoctoValidado.size() != 11 || !SoDigitos(FDoctoValidado)) {
        FMsgErro = QStringLiteral("C.N.H. deve ter 11 dígitos. (Apenas números)");
        return;
    }
    if (TodosIguais(FDoctoValidado)) {
        FMsgErro = QStringLiteral("C.N.H. não deve conter números repetidos !");
        return;
    }
    auto lDigito = [this](int i) { return FDoctoValidado.at(i).unicode() - u'0'; };
    int lSoma = 0;
    for (int i = 0; i < 9; ++i)
        lSoma += lDigito(i) * (9 - i);
    int lDigito1 = lSoma % 11;
    int lCorrecao = 0;
    if (lDigito1 == 10) {
        lCorrecao = -2;
        lDigito1 = 0;
    }
    lSoma = 0;
    for (int i = 0; i < 9; ++i)
        lSoma += lDigito(i) * (i + 1);
    int lDigito2 = lSoma % 11 + lCorrecao;
    if (lDigito2 < 0)
        lDigito2 += 11;
    if (lDigito2 == 10)
        lDigito2 = 0;
    if (lDigito(9) != lDigito1 || lDigito(10) != lDigito2)
        FMsgErro = QStringLiteral("C.N.H. Inválida !!");
}

void TDOZuValidador::ValidarCAEPF()
{
    AjustarDocto(14);
    if (FDoctoValidado.size() != 14 || !SoDigitos(FDoctoValidado)) {
        FMsgErro = QStringLiteral("CAEPF deve ter 14 dígitos. (Apenas números)");
        return;
    }
    if (FDoctoValidado == QLatin1String("00000000000000")) {
        FMsgErro = QStringLiteral("CAEPF inválido.");
        return;
    }
    FModulo.CalculoPadrao();
    const QString lBase = FDoctoValidado.left(12);
    FModulo.SetDocumento(lBase);
    FModulo.Calcular();
    const int lDigito1 = FModulo.DigitoFinal();
    FModulo.SetDocumento(lBase + QString::number(lDigito1));
    FModulo.Calcular();
    int lValor = lDigito1 * 10 + FModulo.DigitoFinal() + 12;
    if (lValor > 99)
        lValor -= 100;
    FDigitoCalculado.Dois(lValor / 10, lValor % 10);
    if (QStringView(FDoctoValidado).right(2) != FDigitoCalculado.View()) {
        FMsgErro = QStringLiteral("CAEPF inválido.");
        AdicionarDigito(QStringLiteral(".. Digito calculado: "));
    }
}

void TDOZuValidador::ValidarPlaca()
{
    bool lValida = FDoctoValidado.size() == 7;
    for (qsizetype i = 0; lValida && i < 7; ++i)
        lValida = IsDigitoOuLetra(FDoctoValidado.at(i));
    if (!lValida)
        FMsgErro = QStringLiteral("Placa deve ter 7 dígitos. (Somente letras e números)");
}

void TDOZuValidador::ValidarCNS()
{
    AjustarDocto(15);
    // Digits only: a letter would be weighed by its code and could pass as a card.
    if (FDoctoValidado.size() != 15 || !SoDigitos(FDoctoValidado)) {
        FMsgErro = QStringLiteral("O número do Cartão Nacional do SUS deve ter 15 dígitos");
        return;
    }
    bool lValido = false;
    const QChar lPrimeiro = FDoctoValidado.at(0);
    if (lPrimeiro == u'1' || lPrimeiro == u'2') {
        // Definitive cards: the holder's PIS plus "000"/"001" and a digit.
        const QString lBase = FDoctoValidado.left(11);
        FModulo.CalculoPadrao();
        FModulo.SetMultiplicadorInicial(5);
        FModulo.SetMultiplicadorFinal(15);
        FModulo.SetDocumento(lBase);
        FModulo.Calcular();
        const int lSoma = FModulo.SomaDigitos();
        QString lEsperado;
        if (11 - lSoma % 11 == 10)
            lEsperado = lBase + QStringLiteral("001") + QString::number(11 - (lSoma + 2) % 11);
        else
            lEsperado = lBase + QStringLiteral("000") + QString::number(FModulo.DigitoFinal());
        lValido = FDoctoValidado == lEsperado;
    } else if (lPrimeiro == u'7' || lPrimeiro == u'8' || lPrimeiro == u'9') {
        int lSoma = 0;
        for (int i = 0; i < 15; ++i)
            lSoma += (FDoctoValidado.at(i).unicode() - u'0') * (15 - i);
        lValido = lSoma % 11 == 0;
    }
    if (!lValido)
        FMsgErro = QStringLiteral("O número do Cartão Nacional do SUS informado é inválido!");
}

QString TDOZuValidador::Formatar()
{
    const QString lTexto = TextoLimpo();
    switch (FTipoDocto) {
    case docCPF: return FormatarCPF(lTexto);
    case docCNPJ: return FormatarCNPJ(lTexto);
    case docInscEst: return FormatarIE(lTexto, FComplemento);
    case docNumCheque: return FormatarCheque(lTexto);
    case docPIS: return FormatarPIS(lTexto);
    case docCEP: return FormatarCEP(lTexto);
    case docSuframa: return FormatarSUFRAMA(lTexto);
    case docCAEPF: return FormatarCAEPF(lTexto);
    case docPlacaMercosul: return FormatarPlaca(lTexto);
    default: return lTexto;
    }
}

// --- Free functions -------------------------------------------------------------

QString ValidarDocumento(TDOZuValTipoDocto ATipoDocto, const QString &ADocumento, const QString &AComplemento)
{
    TDOZuValidador lValidador;
    lValidador.SetRaiseExcept(false);
    lValidador.SetPermiteVazio(false);
    lValidador.SetTipoDocto(ATipoDocto);
    lValidador.SetDocumento(ADocumento);
    lValidador.SetComplemento(AComplemento);
    return lValidador.Validar() ? QString() : lValidador.MsgErro();
}

QString ValidarCPF(const QString &ADocumento) { return ValidarDocumento(docCPF, ADocumento, QString()); }
QString ValidarCNPJ(const QString &ADocumento) { return ValidarDocumento(docCNPJ, ADocumento, QString()); }
QString ValidarIE(const QString &AIE, const QString &AUF) { return ValidarDocumento(docInscEst, AIE, AUF); }
QString ValidarGTIN(const QString &ADocumento) { return ValidarDocumento(docGTIN, ADocumento, QString()); }
QString ValidarPrefixoGTIN(const QString &ADocumento)
{
    return ValidarDocumento(docPrefixoGTIN, ADocumento, QString());
}

QString ValidarCNPJouCPF(const QString &ADocumento)
{
    qsizetype lQuantos = 0;
    for (const QChar c : ADocumento)
        if (IsDigitoOuLetra(c))
            ++lQuantos;
    return lQuantos > 11 ? ValidarCNPJ(ADocumento) : ValidarCPF(ADocumento);
}

QString NumerosCNPJouCPFValido(const QString &ADocumento)
{
    const QString lNumeros = ApenasDigitosELetras(ADocumento);
    return ValidarCNPJouCPF(lNumeros).isEmpty() ? lNumeros : QString();
}

QString ValidarListaEmail(const QString &AEmails)
{
    QChar lSeparador;
    for (const QChar c : {QChar(u';'), QChar(u','), QChar(u'|')})
        if (AEmails.contains(c)) {
            lSeparador = c;
            break;
        }
    if (lSeparador.isNull())
        return ValidarDocumento(docEmail, AEmails, QString());

    TStringList lLista;
    lLista.SetDelimiter(lSeparador);
    lLista.SetQuoteChar(u'"');
    lLista.SetStrictDelimiter(true);
    lLista.SetDelimitedText(AEmails);
    for (int i = 0; i < lLista.Count(); ++i) {
        const QString lMsg = ValidarDocumento(docEmail, lLista.Strings(i), QString());
        if (!lMsg.isEmpty())
            return lMsg;
    }
    return QString();
}

QString DigitoModulo11(const QString &ADocumento, int AMultiplicadorInicial, int AMultiplicadorFinal)
{
    TDOZuValidador lValidador;
    TDOZuCalcDigito &lModulo = lValidador.Modulo();
    lModulo.SetDocumento(ADocumento);
    lModulo.SetMultiplicadorInicial(AMultiplicadorInicial);
    lModulo.SetMultiplicadorFinal(AMultiplicadorFinal);
    lModulo.SetFormulaDigito(frModulo11);
    lModulo.Calcular();
    return QString::number(lModulo.DigitoFinal());
}

QString FormatarCPF(const QString &ADocumento)
{
    const QString S = AjustarZeros(ApenasDigitos(ADocumento), 11);
    return S.mid(0, 3) + u'.' + S.mid(3, 3) + u'.' + S.mid(6, 3) + u'-' + S.mid(9, 2);
}

QString FormatarCNPJ(const QString &ADocumento)
{
    const QString S = AjustarZeros(ApenasDigitosELetras(ADocumento), 14);
    return S.mid(0, 2) + u'.' + S.mid(2, 3) + u'.' + S.mid(5, 3) + u'/' + S.mid(8, 4) + u'-' + S.mid(12, 2);
}

QString FormatarCAEPF(const QString &ADocumento)
{
    const QString S = AjustarZeros(ApenasDigitos(ADocumento), 14);
    return S.mid(0, 3) + u'.' + S.mid(3, 3) + u'.' + S.mid(6, 3) + u'/' + S.mid(9, 3) + u'-' + S.mid(12, 2);
}

QString FormatarCNPJouCPF(const QString &ADocumento)
{
    const qsizetype lQuantos = ApenasDigitosELetras(ADocumento).size();
    if (lQuantos == 11)
        return FormatarCPF(ADocumento);
    if (lQuantos == 14)
        return FormatarCNPJ(ADocumento);
    return ADocumento;
}

QString FormatarPlaca(const QString &APlaca)
{
    const QString S = MaiusculasAscii(TrimDelphi(APlaca));
    return S.mid(0, 3) + u'-' + S.mid(3, 4);
}

QString FormatarCheque(const QString &ACheque)
{
    const QString S = AjustarZeros(TrimDelphi(ACheque), 7);
    return S.mid(0, 6) + u'-' + S.mid(6, 1);
}

QString FormatarPIS(const QString &APIS)
{
    const QString S = AjustarZeros(TrimDelphi(APIS), 11);
    return S.mid(0, 2) + u'.' + S.mid(2, 5) + u'.' + S.mid(7, 3) + u'.' + S.mid(10, 1);
}

QString FormatarCEP(const QString &ACEP)
{
    QString S = ApenasDigitos(ACEP);
    if (S.size() < 5)
        S = AjustarZeros(S, 5);
    // Five digits are the old CEP without its suffix.
    if (S.size() == 5)
        S += QStringLiteral("000");
    else
        S = AjustarZeros(S, 8);
    return S.mid(0, 5) + u'-' + S.mid(5, 3);
}

QString FormatarCEP(int ACEP) { return FormatarCEP(QString::number(ACEP)); }

QString FormatarSUFRAMA(const QString &ASUFRAMA) { return ASUFRAMA; }
