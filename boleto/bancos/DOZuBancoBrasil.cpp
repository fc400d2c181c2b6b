/*
 * Works out Banco do Brasil's title numbers and barcode free field, and writes the CNAB 240 and
 * 400 remittance records. The length of the cedente's agreement steers most of it: it decides how
 * wide the number is, whether the agreement is part of it and whether a check digit follows. For
 * each title, PrepararTitulo240 or PrepararTitulo400 first derives the bank's codes into FValores,
 * and only then are the layout's records built through a context. In CNAB 240 the segments are
 * counted in FSegmentos from title to title until the trailler takes the total and clears it, so
 * the calls must run header, titles, trailler. CNAB 400 numbers its records from the lines already
 * in the remittance list.
 */
#include "boleto/bancos/DOZuBancoBrasil.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Exception.h"
#include "SysUtils.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/TabelasBancoBrasil.h"
#include "boleto/cnab/AuxiliaresCnab.h"
#include "boleto/LayoutPadraoBoleto.h"

using namespace Cnab;

namespace {

using namespace UtilBancos;

// An empty value becomes "00", and two blanks stay blanks since they already fill the width; the
// instruction and protest fields below rely on both.
QString Dois(const QString &AValor) { return PadLeft(AValor, 2, u'0'); }

// Monday to Friday days after ADe up to and including AAte. Day 0 (30/12/1899) was a Saturday.
int DiasUteis(TDateTime ADe, TDateTime AAte)
{
    int n = 0;
    // The floors drop the time of day, and counting starts on the day after ADe: Friday to the
    // next Monday gives 1. When AAte is not after ADe the loop does not run and the result is 0.
    for (qint64 d = qint64(std::floor(ADe)) + 1; d <= qint64(std::floor(AAte)); ++d) {
        // The second modulus keeps the weekday between 0 and 6 for negative day numbers too. Day
        // 2, 1/1/1900, gives 2, a Monday. Holidays are not looked up, so they count as working
        // days.
        const int lDia = int(((d % 7) + 7) % 7);  // 0 Saturday, 1 Sunday, 2 Monday...
        if (lDia >= 2)
            ++n;
    }
    return n;
}

// Goes between the records returned in one string, not after the last one.
const QString kQuebra = QStringLiteral("\r\n");

}  // namespace

TDOZuBancoBrasil::TDOZuBancoBrasil(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpDigito = 9;
    fpNome = QStringLiteral("Banco do Brasil");
    fpNumero = 1;
    // No fixed width: it depends on the agreement, the portfolio and the number itself, and
    // CalcularTamMaximoNossoNumero works it out for each title.
    fpTamanhoMaximoNossoNum = 0;
    fpTamanhoConta = 12;
    fpTamanhoAgencia = 4;
    fpTamanhoCarteira = 2;
    fpCodigosMoraAceitos = QStringLiteral("123");
}

// Read from the owner at each call, so a change of charge type takes effect at once.
bool TDOZuBancoBrasil::ModoAPI() const { return fpAOwner->TipoCobranca() == cobBancoDoBrasilAPI; }

// The bank's API registers titles of seven-digit agreements only. Any other width would put
// blanks or the agreement's own digits where the number belongs, in the barcode and in the
// number a return is read by.
void TDOZuBancoBrasil::ExigirConvenioAPI(const QString &AConvenio) const
{
    if (!ModoAPI())
        return;
    const QString lConvenio = AConvenio.trimmed();
    // Both sizes are tested because either alone lets a wrong value through: "12345A7" has seven
    // characters but six digits, and "1234567-8" has more characters than seven.
    if (lConvenio.size() != 7 || SoDigitos(lConvenio).size() != 7)
        throw EDOZuBoleto(
            QStringLiteral("Banco do Brasil (API): o convênio do cedente deve ter 7 dígitos; informado: \"%1\".")
                .arg(AConvenio));
}

// --- numbers

int TDOZuBancoBrasil::CalcularTamMaximoNossoNumero(const QString &ACarteira, const QString &ANossoNumero,
                                                    const QString &)
{
    // The agreement is the cedente's; the one passed as the third argument is ignored.
    const QString lConvenio = Boleto().Cedente().Convenio();
    if (lConvenio.isEmpty())
        throw Exception(fpNome + QStringLiteral(" requer que o Convênio do Cedente ") + QStringLiteral("seja informado."));
    ExigirConvenioAPI(lConvenio);
    if (ACarteira.isEmpty())
        throw Exception(fpNome + QStringLiteral(" requer que a carteira seja ") +
                        QStringLiteral("informada antes do Nosso Número."));
    // Portfolio, agreement and number are all measured without surrounding blanks.
    const QString c = ACarteira.trimmed();
    const qsizetype T = lConvenio.trimmed().size();
    const qsizetype N = ANossoNumero.trimmed().size();
    const auto lCarteira = [&](std::initializer_list<const char *> AValores) {
        for (const char *v : AValores)
            if (c == QLatin1StringView(v))
                return true;
        return false;
    };
    // A number of more than ten characters marks the 17-position form. With a six-digit agreement
    // and portfolio 18, a 17-digit number gives 17 and a five-digit one drops to the 5 below. The
    // long forms must be tested first, because the later tests look only at the agreement's length
    // and the portfolio.
    if (N > 10 && T == 6 && lCarteira({"16", "18"}))
        return 17;
    if (N > 10 && T == 7 && lCarteira({"17", "18"}))
        return 17;
    if (T <= 4)
        return 7;
    if (T == 5)
        return 5;
    // Here the number was short or the portfolio has no 17-position form; portfolio 16 with a
    // short number, for instance, gets 11.
    if (T == 6)
        return lCarteira({"12", "15", "17", "18"}) ? 5 : 11;
    // Reached by agreements of seven or more digits.
    return 10;
}

QString TDOZuBancoBrasil::ComporNossoNumero(const TDOZuTitulo &ATitulo)
{
    const QString lConvenio = Boleto().Cedente().Convenio();
    const qsizetype L = lConvenio.size();
    const QString lNumero = ATitulo.NossoNumero();
    // Also refuses an agreement the API does not take.
    const int m = CalcularTamMaximoNossoNumero(ATitulo.Carteira(), lNumero);
    // Three zeros, seven of agreement and ten of number make 20 positions.
    // DefineCampoLivreCodigoBarras cuts off the first three, so the two must change together.
    if (ModoAPI())
        return QStringLiteral("000") + PadLeft(lConvenio.trimmed(), 7, u'0') + PadLeft(lNumero, 10, u' ');
    const QString lCarteira = ATitulo.Carteira();
    // The free 17-position number does not contain the agreement; the barcode field adds it
    // separately.
    if ((lCarteira == QLatin1StringView("16") || lCarteira == QLatin1StringView("18")) && L == 6 && m == 17)
        return PadLeft(lNumero, 17, u'0');
    // Agreement 1234 and number 56 give "12340000056", eleven digits. The six-digit form below
    // also makes eleven, as 6 + 5.
    if (L <= 4)
        return PadLeft(lConvenio, 4, u'0') + PadLeft(lNumero, 7, u'0');
    if (L <= 6)
        return PadLeft(lConvenio, 6, u'0') + PadLeft(lNumero, 5, u'0');
    // Taking the last ten characters keeps the agreement from being written twice when the title
    // already holds the full 17 digits. Nothing pads here, so a number shorter than ten stays
    // short.
    if (L == 7)
        return PadLeft(lConvenio, 7, u'0') + lNumero.right(10);
    return lNumero;
}

QString TDOZuBancoBrasil::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    return DigitoDe(ComporNossoNumero(ATitulo));
}

// Módulo 11 with weights 9 down to 2 from the right, where the remainder itself is the digit and
// 10 becomes "X". "12" sums 2×9 + 1×8 = 26, remainder 4; "6" sums 54, remainder 10, so "X". An
// empty text gives "0".
QString TDOZuBancoBrasil::DigitoDe(const QString &lDocumento)
{
    int lSoma = 0;
    int lPeso = 9;
    for (qsizetype i = lDocumento.size() - 1; i >= 0; --i) {
        const char16_t u = lDocumento.at(i).unicode();
        if (u >= u'0' && u <= u'9')
            lSoma += (u - u'0') * lPeso;
        // The weight moves on even when the character was not a digit, so blanks and letters add
        // nothing to the sum but still hold their position.
        lPeso = lPeso == 2 ? 9 : lPeso - 1;
    }
    const int lResto = lSoma % 11;
    return lResto == 10 ? QStringLiteral("X") : QString::number(lResto);
}

QString TDOZuBancoBrasil::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    const QString t = ComporNossoNumero(ATitulo);
    const qsizetype L = Boleto().Cedente().Convenio().size();
    // Measured on the digits alone, so that punctuation typed in the number does not push it past
    // the ten-character limit.
    const int m = CalcularTamMaximoNossoNumero(ATitulo.Carteira(), SoDigitos(ATitulo.NossoNumero()));
    // The 17-position numbers and the API's are shown without a check digit. The others get one:
    // agreement 1234 and number 56 show as "12340000056-9".
    if ((L == 6 && m == 17) || L == 7 || ModoAPI())
        return t;
    return t + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoBrasil::MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &lCedente = ATitulo.DOZuBoleto()->Cedente();
    // Converting the account to a number drops its leading zeros: "00012345" is shown as 12345.
    return lCedente.Agencia() + u'-' + lCedente.AgenciaDigito() + u'/' + QString::number(Inteiro(lCedente.Conta())) +
           u'-' + lCedente.ContaDigito();
}

QString TDOZuBancoBrasil::MontarCampoCarteira(const TDOZuTitulo &ATitulo)
{
    const QString lModalidade = Boleto().Cedente().Modalidade();
    return lModalidade.isEmpty() ? ATitulo.Carteira() : ATitulo.Carteira() + u'/' + lModalidade;
}

QString TDOZuBancoBrasil::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &lCedente = Boleto().Cedente();
    const QString lConvenio = lCedente.Convenio();
    const qsizetype L = lConvenio.size();
    QString t = ComporNossoNumero(ATitulo);
    const QString lCarteira = ATitulo.Carteira();
    // The API's seven-digit agreement (checked by the composition), whatever blanks it is
    // stored with.
    if (ModoAPI())
        return QStringLiteral("000000") + PadRight(t.mid(3), 17, u' ') + PadRight(lCarteira, 2, u' ');
    const int m = CalcularTamMaximoNossoNumero(ATitulo.Carteira(), ATitulo.NossoNumero());
    // 6 + 17 + 2 = 25 positions, with the agreement written apart because this form of the number
    // lacks it.
    if ((lCarteira == QLatin1StringView("16") || lCarteira == QLatin1StringView("18")) && L == 6 && m == 17)
        return PadRight(lConvenio, 6, u' ') + PadRight(t, 17, u' ') + QStringLiteral("21");
    // 11 of number, 4 of branch, 8 of account and 2 of portfolio make the 25 positions. Branch and
    // account are reduced to digits before they are zero-filled.
    if (L <= 6)
        return PadRight(t, 11, u' ') + PadLeft(SoDigitos(lCedente.Agencia()), 4, u'0') +
               PadLeft(QString::number(Inteiro(SoDigitos(lCedente.Conta()))), 8, u'0') + PadRight(lCarteira, 2, u' ');
    // 6 zeros, 17 of number and 2 of portfolio make 25; branch and account have no place here, as
    // the number already carries the agreement.
    if (L == 7)
        return QStringLiteral("000000") + PadRight(t, 17, u' ') + PadRight(lCarteira, 2, u' ');
    // Longer agreements: the number and the portfolio, which the base refuses unless they
    // make the 25 digits.
    return t + lCarteira;
}

// Undoes ComporNossoNumero: the field in columns 38 to 57 starts with the agreement, which is
// skipped according to its length to leave the title's own number. A change in how the number is
// composed has to be matched here.
QString TDOZuBancoBrasil::ExtrairNossoNumeroRetorno240(const QString &AConvenio, const QString &, const QString &ALinha)
{
    const qsizetype W = AConvenio.size();
    const auto lTrecho = [&](int ADe, int AAte) { return TrechoCnab(ALinha, ADe, AAte).toString(); };
    // Only the content's length tells the free 17-position number from the usual one, which fills
    // 12 columns with its digit.
    if (W == 6 && lTrecho(38, 57).trimmed().size() == 17)
        return lTrecho(38, 54);
    // Four columns of agreement from 38, so the seven-digit number runs from 42 to 48. By the same
    // count, six columns of agreement lead to 44 to 48 and seven lead to 45 to 54.
    if (W <= 4)
        return lTrecho(42, 48);
    if (W <= 6)
        return lTrecho(44, 48);
    if (W == 7)
        return lTrecho(45, 54);
    return lTrecho(38, 57);
}

// --- occurrence tables

TDOZuTipoOcorrencia TDOZuBancoBrasil::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // The same code can be read differently in each layout, so the table follows the layout set
    // for the remittance, also when a return is being read.
    const bool l240 = Boleto().LayoutRemessa() == c240;
    return ComDoisDigitos(ACodOcorrencia,
                          [l240](QStringView ACodigo) { return TabelasBancoBrasil::Ocorrencias(l240).Membro(ACodigo); });
}

QString TDOZuBancoBrasil::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return TabelasBancoBrasil::CodigosOcorrencia(Boleto().LayoutRemessa() == c240).Codigo(ATipoOcorrencia);
}

QString TDOZuBancoBrasil::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    const bool l240 = Boleto().LayoutRemessa() == c240;
    // Goes from type to code and from code to text, so the description is the one belonging to the
    // code TipoOcorrenciaToCod gives in the current layout.
    return TabelasBancoBrasil::DescricoesOcorrencia(l240).Texto(TipoOcorrenciaToCod(ATipoOcorrencia));
}

QString TDOZuBancoBrasil::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    return TabelasBancoBrasil::DescricaoMotivo(Boleto().LayoutRemessa() == c240, ATipoOcorrencia, ACodMotivo);
}

TDOZuTipoOcorrencia TDOZuBancoBrasil::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    // The table is searched by two-digit text, so 1 is looked up as "01".
    return TabelasBancoBrasil::OcorrenciasRemessa().Membro(Dois(QString::number(ACodOcorrencia)));
}

// --- CNAB 240 remittance

int TDOZuBancoBrasil::VersaoArquivo() const
{
    // A file version outside this list falls back to 30. A version added here also needs its pair
    // in kLotes, or its batch would go out as 20.
    return Um(fpLayoutVersaoArquivo, {30, 40, 80, 82, 83, 84, 87}) ? fpLayoutVersaoArquivo : 30;
}

QString TDOZuBancoBrasil::GerarRegistroHeader240(int ANumeroRemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    // The versions the headers write: the chosen file version when the bank knows it, and
    // the batch version that goes with it.
    const int lArquivo = VersaoArquivo();
    // File version first, batch version second.
    static constexpr std::pair<int, int> kLotes[] = {{30, 20}, {40, 30}, {80, 40}, {82, 41},
                                                     {83, 42}, {84, 43}, {87, 45}};
    int lLote = 20;
    for (const auto &[a, l] : kLotes)
        if (a == lArquivo)
            lLote = l;
    // The fields are changed only while the two headers are built, so the caller's chosen versions
    // are kept here first.
    const int lArquivoAntes = fpLayoutVersaoArquivo, lLoteAntes = fpLayoutVersaoLote;
    fpLayoutVersaoArquivo = lArquivo;
    fpLayoutVersaoLote = lLote;
    // Restoring in a destructor gives the versions back even when building a record throws. The
    // returned text is complete before the destructor runs, so the headers see the temporary
    // versions.
    struct TRestaurar {
        int &Arquivo, &Lote;
        int A, L;
        ~TRestaurar()
        {
            Arquivo = A;
            Lote = L;
        }
    } lRestaurar{fpLayoutVersaoArquivo, fpLayoutVersaoLote, lArquivoAntes, lLoteAntes};
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    const TLayoutCnabBoleto &lLayout = LayoutCnab240();
    return MontarRegistro(lLayout.Registro(TTipoRegistroCnab::HeaderArquivo), c) + kQuebra +
           MontarRegistro(lLayout.Registro(TTipoRegistroCnab::HeaderLote), c);
}

void TDOZuBancoBrasil::PrepararTitulo240(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &lCedente = Boleto().Cedente();
    // Filled as a local and moved into FValores at the end: nothing is left over from the previous
    // title, and an exception midway leaves FValores as it was.
    TValores v;
    const int lCarteira = Inteiro(ATitulo.Carteira());
    // 1. nosso número: zeros when the bank numbers the title.
    if (Um(lCarteira, {11, 31, 51, 12, 15, 17}) && lCedente.ResponEmissao() != tbCliEmite &&
        Inteiro(ATitulo.NossoNumero()) == 0) {
        v.NossoNumero = QString(20, u'0');
    } else {
        const qsizetype L = lCedente.Convenio().size();
        // The digit is joined to the number, except in the 17-position forms: agreement 1234 and
        // number 56 become "123400000569".
        v.NossoNumero = ComporNossoNumero(ATitulo);
        if (!(L == 7 || (L == 6 && CalcularTamMaximoNossoNumero(ATitulo.Carteira(), ATitulo.NossoNumero()) == 17)))
            v.NossoNumero += DigitoDe(v.NossoNumero);
    }
    // 2. protest or negativation
    QString lCodigo;
    // A title with no negativation code of its own falls to the default, where the kind of protest
    // days decides between calendar and working days.
    switch (ATitulo.CodigoNegativacao()) {
    case cnProtestarCorrido: lCodigo = QStringLiteral("1"); break;
    case cnProtestarUteis: lCodigo = QStringLiteral("2"); break;
    case cnNaoProtestar: lCodigo = QStringLiteral("3"); break;
    case cnNegativar: lCodigo = QStringLiteral("8"); break;
    default: lCodigo = ATitulo.TipoDiasProtesto() == diCorridos ? QStringLiteral("1") : QStringLiteral("2"); break;
    }
    const int lDias = lCodigo == QLatin1StringView("8")   ? ATitulo.DiasDeNegativacao()
                      : lCodigo == QLatin1StringView("3") ? 0
                                                          : ATitulo.DiasDeProtesto();
    // A code without days is turned into "do not protest": cnProtestarUteis with 5 days gives "2"
    // and "05", but with 0 days gives "3" and "00".
    if (lCodigo != QLatin1StringView("3") && lDias > 0) {
        v.ProtestoCodigo = lCodigo;
        v.ProtestoDias = Dois(QString::number(lDias));
    } else {
        v.ProtestoCodigo = QStringLiteral("3");
        v.ProtestoDias = QStringLiteral("00");
    }
    // 3. movement
    v.Movimento = TabelasBancoBrasil::MovimentosRemessa240().Codigo(ATitulo.OcorrenciaOriginal().Tipo());
    // 4. and 5.
    v.Especie = TabelasBancoBrasil::Especies240().CodigoDoTexto(ATitulo.EspecieDoc());
    v.Aceite = ATitulo.Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N");
    // 6. and 7.
    const bool lEmail = ATitulo.CarteiraEnvio() == tceBancoEmail;
    // Sending by e-mail changes the second digit from 1 to 3, and only when the bank issues or
    // reissues; the other two cases ignore it.
    switch (lCedente.ResponEmissao()) {
    case tbBancoEmite: v.EmissaoDistribuicao = lEmail ? QStringLiteral("13") : QStringLiteral("11"); break;
    case tbBancoReemite: v.EmissaoDistribuicao = lEmail ? QStringLiteral("43") : QStringLiteral("41"); break;
    case tbBancoNaoReemite: v.EmissaoDistribuicao = QStringLiteral("52"); break;
    default: v.EmissaoDistribuicao = QStringLiteral("22"); break;
    }
    // 8. portfolio code
    QString k;
    switch (ATitulo.CaracTitulo()) {
    case tcVinculada: k = QStringLiteral("2"); break;
    case tcCaucionada: k = QStringLiteral("3"); break;
    case tcDescontada: k = QStringLiteral("4"); break;
    case tcVendor: k = QStringLiteral("5"); break;
    case tcDiretaEspecial: k = QStringLiteral("7"); break;
    default: k = QStringLiteral("1"); break;
    }
    const int p = lCarteira;
    // Portfolio and characteristic are combined in order, the first match winning. Portfolio 17
    // gives "7" when simple and "4" when discounted; 11 simple gives "1"; 31 and 51 take the
    // characteristic's code whatever it is.
    if (Um(p, {11, 12}) && k == QLatin1StringView("1"))
        v.CodigoCarteira = QStringLiteral("1");
    else if ((Um(p, {11, 17}) && (k == QLatin1StringView("2") || k == QLatin1StringView("3"))) || p == 31)
        v.CodigoCarteira = k;
    else if ((Um(p, {11, 17}) && k == QLatin1StringView("4")) || p == 51)
        v.CodigoCarteira = k;
    else
        v.CodigoCarteira = QStringLiteral("7");
    // 9. interest: a mora code left empty is derived here, not written into the title.
    v.DataMora = ATitulo.ValorMoraJuros() > 0 && ATitulo.DataMoraJuros() > 0
                     ? FormatDateTime(QStringLiteral("ddmmyyyy"), ATitulo.DataMoraJuros())
                     : QStringLiteral("00000000");
    // Without a code, a positive interest value gives "1" and none gives "3"; both are among the
    // codes in fpCodigosMoraAceitos.
    const QString lMora = ATitulo.CodigoMora().isEmpty()
                              ? (ATitulo.ValorMoraJuros() > 0 ? QStringLiteral("1") : QStringLiteral("3"))
                              : ATitulo.CodigoMora();
    v.CodigoMora = lMora.trimmed().left(1);
    v.ValorMora = ATitulo.ValorMoraJuros() > 0 ? ATitulo.ValorMoraJuros() : 0;
    // 10. and 11. discounts
    if (ATitulo.ValorDesconto() > Currency() && ATitulo.DataDesconto() > 0) {
        v.CodigoDesconto =
            ATitulo.TipoDesconto() == tdPercentualAteDataInformada ? QStringLiteral("2") : QStringLiteral("1");
        v.DataDesconto = FormatDateTime(QStringLiteral("ddmmyyyy"), ATitulo.DataDesconto());
    } else {
        // A discount value without a date gets code "3" and a zero date; without a value the code
        // is "0".
        v.CodigoDesconto = ATitulo.ValorDesconto() > Currency() ? QStringLiteral("3") : QStringLiteral("0");
        v.DataDesconto = QStringLiteral("00000000");
    }
    // The second date is written only when it is later than the first, and the third only when
    // later than the second; otherwise the field stays zero. A missing first date is 0, so it does
    // not hold the second back.
    v.DataDesconto2 = ATitulo.ValorDesconto2() > Currency() && ATitulo.DataDesconto2() > ATitulo.DataDesconto()
                          ? DataOuZeros(ATitulo.DataDesconto2(), "ddmmyyyy")
                          : QStringLiteral("00000000");
    v.DataDesconto3 = ATitulo.ValorDesconto3() > Currency() && ATitulo.DataDesconto3() > ATitulo.DataDesconto2()
                          ? DataOuZeros(ATitulo.DataDesconto3(), "ddmmyyyy")
                          : QStringLiteral("00000000");
    // 12. fine
    if (ATitulo.PercentualMulta() > 0) {
        v.CodigoMulta = ATitulo.MultaValorFixo() ? QStringLiteral("1") : QStringLiteral("2");
        v.DataMulta = DataOuZeros(ATitulo.DataMulta(), "ddmmyyyy");
        // PercentualMulta holds the amount itself when MultaValorFixo is set, so the same property
        // serves both codes.
        v.ValorMulta = ATitulo.PercentualMulta();
    } else {
        v.CodigoMulta = QStringLiteral("0");
        v.DataMulta = QStringLiteral("00000000");
    }
    // 13. and 14.
    v.Mensagem = ATitulo.Mensagem().Count() > 0 ? ATitulo.Mensagem().Strings(0) : QString();
    // Stays blank for movements other than "01"; a "01" without a later limit gets "000" instead.
    v.DiasBaixa = QStringLiteral("   ");
    if (v.Movimento == QLatin1StringView("01")) {
        // The later of the two dates counts, and an unset one, being 0, loses to one that is set.
        // A limit 40 days after the due date gives "040".
        const TDateTime lLimite = std::max(ATitulo.DataBaixa(), ATitulo.DataLimitePagto());
        v.DiasBaixa = lLimite > ATitulo.Vencimento()
                          ? PadLeft(QString::number(DaysBetween(ATitulo.Vencimento(), lLimite)), 3, u'0')
                          : QStringLiteral("000");
    }
    FValores = std::move(v);
}

QString TDOZuBancoBrasil::GerarRegistroTransacao240(const TDOZuTitulo &ATitulo)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    // Must come before any segment is built, as it replaces the values of the previous title.
    PrepararTitulo240(ATitulo);
    const TLayoutCnabBoleto &lLayout = LayoutCnab240();
    TContextoBoleto c(*this, &ATitulo);
    QString lTexto;
    // Up to four segments of 240 columns, with two characters of line break each.
    lTexto.reserve(4 * 242);
    const auto lSegmento = [&](TTipoRegistroCnab ATipo) {
        // Incremented before the record is built, so the first segment of the batch is 1. The
        // counter is not reset per title: the second title continues where the first stopped.
        c.Sequencia = ++FSegmentos;
        if (!lTexto.isEmpty())
            lTexto += kQuebra;
        lTexto += MontarRegistro(lLayout.Registro(ATipo), c);
    };
    lSegmento(TTipoRegistroCnab::SegmentoP);
    lSegmento(TTipoRegistroCnab::SegmentoQ);
    lSegmento(TTipoRegistroCnab::SegmentoR);
    // The S segment goes only to titles the bank sends by e-mail, so a title takes three or four
    // records.
    if (ATitulo.CarteiraEnvio() == tceBancoEmail) {
        lSegmento(TTipoRegistroCnab::SegmentoS);
        ++fQtMsg;
    }
    return lTexto;
}

QString TDOZuBancoBrasil::GerarRegistroTrailler240(TStringList &ARemessa)
{
    // The batch holds every segment written since the header, S included.
    fpQtdRegsLote = FSegmentos;
    // The next batch is numbered from 1 only after this reset, and the total must already be in
    // fpQtdRegsLote when the base class writes the trailler.
    FSegmentos = 0;
    fQtMsg = 0;
    return TDOZuBancoClass::GerarRegistroTrailler240(ARemessa);
}

// --- CNAB 400 remittance

void TDOZuBancoBrasil::GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    // The lines present before this record is added; the count has to be taken before the Add.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::HeaderArquivo), c));
}

void TDOZuBancoBrasil::PrepararTitulo400(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &lCedente = Boleto().Cedente();
    // As in the 240 layout, a fresh set of values replaces FValores only once everything has been
    // derived.
    TValores v;
    const int p = Inteiro(ATitulo.Carteira());
    // 1.
    if (Um(p, {11, 31, 51}) || (Um(p, {12, 15, 17}) && lCedente.ResponEmissao() != tbCliEmite)) {
        // Portfolios 11, 31 and 51 get zeros whoever issues the boleto, 12, 15 and 17 only when
        // the client does not. The title's own number is not consulted, and the digit is left
        // blank.
        v.NossoNumero = QString(20, u'0');
        v.Digito = QStringLiteral(" ");
    } else {
        v.NossoNumero = ComporNossoNumero(ATitulo);
        // Kept apart from the number here, whereas PrepararTitulo240 joins the two.
        v.Digito = DigitoDe(v.NossoNumero);
    }
    // 2. to 5.
    v.Movimento = TabelasBancoBrasil::MovimentosRemessa400().Codigo(ATitulo.OcorrenciaOriginal().Tipo());
    v.Aceite = ATitulo.Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N");
    v.Especie = TabelasBancoBrasil::Especies400().CodigoDoTexto(ATitulo.EspecieDoc());
    v.Caracteristica = QStringLiteral("     ");
    // StrToInt raises an exception on a portfolio that is not a number, which stops the title
    // before FValores changes.
    const int lCarteiraEstrita = StrToInt(ATitulo.Carteira());
    if (lCarteiraEstrita == 11 || lCarteiraEstrita == 17) {
        // Read from the cedente, while the 240 layout reads the title's characteristic. Values
        // without a text here leave the five blanks.
        switch (lCedente.CaracTitulo()) {
        case tcVinculada: v.Caracteristica = QStringLiteral("02VIN"); break;
        case tcDescontada: v.Caracteristica = QStringLiteral("04DSC"); break;
        case tcVendor: v.Caracteristica = QStringLiteral("08VDR"); break;
        default: break;
        }
    }
    // 6. instructions and protest days, on copies: the title keeps the caller's instructions.
    const auto lNormal = [](const QString &I) { return I == QLatin1StringView("00") ? QString() : I.trimmed(); };
    QString I1 = lNormal(ATitulo.Instrucao1()), I2 = lNormal(ATitulo.Instrucao2());
    // "00" has already been turned into empty, so two absent instructions pass and only a real
    // repetition is refused.
    if (!(I1.isEmpty() && I2.isEmpty()) && I1 == I2)
        throw Exception(QStringLiteral("A Instrução1 não pode ser igual a Instrução2."));
    QString D;
    QString Z;
    const auto lVazioOu = [](const QString &I, const char *ACodigo) {
        return I.isEmpty() || I == QLatin1StringView(ACodigo);
    };
    // With an "88" in either place, an "06" in the other is cleared and the protest date is not
    // looked at: "88" and "06" give "8800", with the days from DiasDeProtesto.
    if (I1 == QLatin1StringView("88") || I2 == QLatin1StringView("88")) {
        if (I1 == QLatin1StringView("06"))
            I1 = QStringLiteral("00");
        if (I2 == QLatin1StringView("06"))
            I2 = QStringLiteral("00");
        D = QString::number(ATitulo.DiasDeProtesto());
        Z = Dois(I1) + Dois(I2);
    } else {
        Z = Dois(I1) + Dois(I2);
        if (ATitulo.DataProtesto() > 0 && ATitulo.DataProtesto() > ATitulo.Vencimento()) {
            D = QStringLiteral("  ");
            const int dc = DaysBetween(ATitulo.Vencimento(), ATitulo.DataProtesto());
            const bool lCorridos = ATitulo.TipoDiasProtesto() == diCorridos;
            // Calendar or working days choose the instruction, but the days field below is written
            // from dc, the calendar count.
            const int d = lCorridos ? dc : DiasUteis(ATitulo.Vencimento(), ATitulo.DataProtesto());
            const QString dd = Dois(QString::number(d));
            // Three to five days are themselves the instruction, placed in the first free
            // position, and the days field stays blank: 4 days with no instructions give "0400",
            // and with "08" in the first they give "0804".
            if (d >= 3 && d <= 5) {
                if (I1.isEmpty() || I1 == dd)
                    Z = dd + (I2 == dd ? QStringLiteral("00") : Dois(I2));
                else if (I2.isEmpty() || I2 == dd)
                    Z = Dois(I1) + dd;
            } else {
                // Other counts use "06" plus the days field. Ten working days from a Monday, with
                // no instructions, give "0600" and 14, the calendar days.
                if (lVazioOu(I1, "06"))
                    Z = QStringLiteral("06") + (I2 == QLatin1StringView("06") ? QStringLiteral("00") : Dois(I2));
                else if (lVazioOu(I2, "06"))
                    Z = Dois(I1) + QStringLiteral("06");
                D = QString::number(dc);
            }
            // For calendar days the instructions are placed again, and when both are free the
            // second test overrides the first: 10 days with no instructions end as "0006", not
            // "0600".
            if (lCorridos && dc >= 6 && (lVazioOu(I1, "06") || lVazioOu(I2, "06"))) {
                if (lVazioOu(I1, "06"))
                    Z = QStringLiteral("06") + Dois(I2);
                if (lVazioOu(I2, "06") && I1 != QLatin1StringView("06"))
                    Z = Dois(I1) + QStringLiteral("06");
                D = QString::number(dc);
            }
        } else if (v.Movimento != QLatin1StringView("02")) {
            // Blanks keep the field blank. For movement "02" D stays empty instead, and Dois turns
            // it into "00".
            D = QStringLiteral("  ");
        }
        // These codes in either instruction discard what the protest date produced: "10" and "06"
        // become "1000" with blank days. It must run after the block above to have the last word.
        if (Um(Inteiro(I1), {3, 4, 5, 10, 15, 20, 25, 30, 35, 40, 45}) ||
            Um(Inteiro(I2), {3, 4, 5, 10, 15, 20, 25, 30, 35, 40, 45})) {
            if (I1 == QLatin1StringView("06"))
                I1 = QStringLiteral("00");
            if (I2 == QLatin1StringView("06"))
                I2 = QStringLiteral("00");
            D = QStringLiteral("  ");
            Z = Dois(I1) + Dois(I2);
        }
    }
    // Negativation days, when given, take the place of the protest days worked out above.
    v.DiasProtesto400 = ATitulo.DiasDeNegativacao() > 0 ? Dois(QString::number(ATitulo.DiasDeNegativacao())) : Dois(D);
    // 7. discount date
    v.DataDesconto = QStringLiteral("000000");
    // A discount whose date is unset or not after 1/1/2000 is written as "777777"; without a
    // discount the zeros remain.
    if (ATitulo.ValorDesconto() > Currency())
        v.DataDesconto = ATitulo.DataDesconto() > EncodeDate(2000, 1, 1)
                             ? FormatDateTime(QStringLiteral("ddmmyy"), ATitulo.DataDesconto())
                             : QStringLiteral("777777");
    // 9. guarantor or message
    const TDOZuSacadoAvalista &lAvalista = ATitulo.Sacado().SacadoAvalista();
    // The cuts keep the text to 40 characters when the document has no punctuation: 21 + 5 + 14
    // for a CNPJ, 25 + 4 + 11 for a CPF.
    if (!lAvalista.CNPJCPF().isEmpty())
        v.AvalistaOuMensagem = lAvalista.Pessoa() == pJuridica
                                   ? lAvalista.NomeAvalista().left(21) + QStringLiteral(" CNPJ") + lAvalista.CNPJCPF()
                                   : lAvalista.NomeAvalista().left(25) + QStringLiteral(" CPF") + lAvalista.CNPJCPF();
    // The field is shared, so the title's first message line replaces the guarantor.
    if (ATitulo.Mensagem().Count() > 0)
        v.AvalistaOuMensagem = ATitulo.Mensagem().Strings(0);
    // 10. days to write-off
    v.DiasBaixa = QStringLiteral("   ");
    if (v.Movimento == QLatin1StringView("01") || v.Movimento == QLatin1StringView("39")) {
        const TDateTime lLimite = std::max(ATitulo.DataBaixa(), ATitulo.DataLimitePagto());
        // Unlike the 240 layout, a limit that is not after the due date leaves the blanks.
        if (lLimite > ATitulo.Vencimento())
            v.DiasBaixa = PadLeft(QString::number(DaysBetween(ATitulo.Vencimento(), lLimite)), 3, u'0');
    }
    // 11.
    if (v.Movimento == QLatin1StringView("39")) {
        // Movement "39" clears the instructions and reuses the discount date for the write-off
        // days: 45 days give "045000". It therefore has to follow both calculations.
        Z = QStringLiteral("0000");
        v.DataDesconto = v.DiasBaixa + QStringLiteral("000");
    }
    v.Instrucoes = Z;
    // 12.
    const bool lTipo7 = Boleto().Cedente().Convenio().trimmed().size() >= 7;
    // Agreements under seven digits leave this blank; for the others only the refusal of differing
    // amounts gives "N".
    v.TipoPagamento = !lTipo7 ? QStringLiteral(" ")
                      : ATitulo.TipoPagamento() == tpNao_Aceita_Valor_Divergente ? QStringLiteral("N")
                                                                                 : QStringLiteral("S");
    // the fine record
    if (ATitulo.PercentualMulta() > 0) {
        v.CodigoMulta = ATitulo.MultaValorFixo() ? QStringLiteral("1") : QStringLiteral("2");
        v.DataMulta = DataOuZeros(ATitulo.DataMulta(), "ddmmyy");
    } else {
        // No fine is "9" here, not the "0" of the 240 layout.
        v.CodigoMulta = QStringLiteral("9");
        v.DataMulta = QStringLiteral("000000");
    }
    FValores = std::move(v);
}

void TDOZuBancoBrasil::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // Has to run first: the choice of records below already depends on FValores.Movimento.
    PrepararTitulo400(ATitulo);
    TContextoBoleto c(*this, &ATitulo);
    const auto lAcrescentar = [&](const TLayoutCnabBoleto::TRegistro &ARegistro) {
        // Counted again for each record, since one title can add up to four lines.
        c.Linhas = ARemessa.Count();
        ARemessa.Add(MontarRegistro(ARegistro, c));
    };
    const bool lTipo7 = Boleto().Cedente().Convenio().trimmed().size() >= 7;
    lAcrescentar(LayoutCnab400().Registro(lTipo7 ? TTipoRegistroCnab::Detalhe7 : TTipoRegistroCnab::Detalhe1));
    // The fine record accompanies every "01" movement, with code "9" and a zero date when there is
    // no fine.
    if (FValores.Movimento == QLatin1StringView("01")) {
        lAcrescentar(LayoutMulta400().Registro(TTipoRegistroCnab::Detalhe5));
        // Tested on the title's own instructions, because PrepararTitulo400 changes only its local
        // copies.
        if (ATitulo.Instrucao1().trimmed() == QLatin1StringView("88") ||
            ATitulo.Instrucao2().trimmed() == QLatin1StringView("88"))
            lAcrescentar(LayoutNegativacao400().Registro(TTipoRegistroCnab::Detalhe5));
    }
    // Depends only on the payer having an e-mail, whatever the movement.
    if (!ATitulo.Sacado().Email().isEmpty())
        lAcrescentar(LayoutEmail400().Registro(TTipoRegistroCnab::Detalhe5));
}

void TDOZuBancoBrasil::GerarRegistroTrailler400(TStringList &ARemessa)
{
    // No counter to hand over, unlike the 240 trailler, since the numbering here comes from the
    // list itself.
    TDOZuBancoClass::GerarRegistroTrailler400(ARemessa);
}

// --- returns
