/*
 * Turns a title into Caixa's numbers, barcode free field and CNAB 240 and 400 remittance records,
 * and translates codes through the tables of TabelasBancoCaixa. A remittance runs header, titles,
 * trailer: the header stores the beneficiary's data in FArquivo, a title's call fills FValores,
 * and the layout then builds the records through a context tied to this object. The 240 titles
 * also feed a segment count and a running total, which the trailer takes over and sets back to
 * zero. Both trailers empty FArquivo, so the next file reads the beneficiary again.
 */
#include "boleto/bancos/DOZuBancoCaixa.h"

#include "Exception.h"
#include "SysUtils.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/TabelasBancoCaixa.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

namespace {

// Joins the records of one CNAB 240 call, which come back as a single string with no break after
// the last.
const QString kQuebra = QStringLiteral("\r\n");

// Leaves only by exception, so CalcularCodigoModalidade cannot go on with a portfolio digit of 0.
[[noreturn]] void RecusarCarteira()
{
    throw Exception(QStringLiteral("Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\""));
}

// An index past the last line gives an empty string, so PrepararTitulo400 can ask for six lines
// whatever the title holds.
QString LinhaMensagem(const TDOZuTitulo &ATitulo, int AIndice)
{
    const TStringList &m = ATitulo.Mensagem();
    return AIndice < m.Count() ? m.Strings(AIndice) : QString();
}

QString Bloco40(const QString &ALinha) { return PadRight(ALinha, 40, u' '); }

}  // namespace

// File version 50 with batch version 30 makes FormatarCodigoCedente give six digits until the
// versions are changed. The limit of fifteen for the number leaves out the two modality digits,
// which MontarNossoNumeroCompleto puts in front.
TDOZuCaixaEconomica::TDOZuCaixaEconomica(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpDigito = 0;
    fpNome = QStringLiteral("Caixa Economica Federal");
    fpNumero = 104;
    fpTamanhoAgencia = 5;
    fpTamanhoMaximoNossoNum = 15;
    fpTamanhoCarteira = 2;
    fpLayoutVersaoArquivo = 50;
    fpLayoutVersaoLote = 30;
    fpCodigosMoraAceitos = QStringLiteral("123");
    fpOrientacoesBanco.Clear();
    fpOrientacoesBanco.SetText(
        QStringLiteral("SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
                       "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
                       "Ouvidoria: 0800 725 7474 - caixa.gov.br"));
}

// Read from the boleto at each call and not kept, so the code tables follow a change of layout at
// once.
bool TDOZuCaixaEconomica::Cnab240() const { return Boleto().LayoutRemessa() == c240; }

QString TDOZuCaixaEconomica::GetLocalPagamento()
{
    return QStringLiteral("Preferencialmente nas Casas Lotéricas até o valor limite");
}

QString TDOZuCaixaEconomica::DefineAceite(const TDOZuTitulo &ATitulo)
{
    return ATitulo.Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N");
}

// --- numbers

int TDOZuCaixaEconomica::CalcularCodigoModalidade(const QString &ACarteira, const TDOZuTitulo &ATitulo)
{
    int lRegistro = 0;
    if (ACarteira == QLatin1StringView("RG"))
        lRegistro = 1;
    else if (ACarteira == QLatin1StringView("SR"))
        lRegistro = 2;
    else
        RecusarCarteira();
    // Tens from the portfolio, units from the issuer: "SR" issued by the beneficiary gives 2 * 10
    // + 4 = 24, "RG" with another issuer 1 * 10 + 1 = 11.
    return lRegistro * 10 + (ATitulo.CarteiraEnvio() == tceCedente ? 4 : 1);
}

QString TDOZuCaixaEconomica::DefineCodigoModalidade(const TDOZuTitulo &ATitulo)
{
    return QString::number(CalcularCodigoModalidade(ATitulo.Carteira(), ATitulo));
}

QString TDOZuCaixaEconomica::MontarNossoNumeroCompleto(const TDOZuTitulo &ATitulo)
{
    // Number "123" in an "RG" title issued by the beneficiary gives "14" and "000000000000123",
    // seventeen digits. The free field picks its parts by position, so this width matters.
    return DefineCodigoModalidade(ATitulo) + PadLeft(SoDigitos(ATitulo.NossoNumero()), 15, u'0');
}

// The way back from CalcularCodigoModalidade: the issuer is dropped, and a code outside the four
// throws instead of giving an empty portfolio.
QString TDOZuCaixaEconomica::ModalidadeToCarteira(int ACodigo)
{
    switch (ACodigo) {
    case 11:
    case 14: return QStringLiteral("RG");
    case 21:
    case 24: return QStringLiteral("SR");
    default: throw Exception(QStringLiteral("Código de Modalidade Inválido para Carteira \"RG\" ou \"SR\""));
    }
}

QString TDOZuCaixaEconomica::DigitoCaixa(const QString &ADocumento)
{
    // fpModulo keeps its settings between calculations, so they are made again here before the
    // document goes in. For "12" the sum is 2 * 9 + 1 * 8 = 26, and 26 mod 11 leaves 4, the digit.
    fpModulo.CalculoPadrao();
    fpModulo.SetMultiplicadorFinal(2);
    fpModulo.SetMultiplicadorInicial(9);
    fpModulo.SetDocumento(ADocumento);
    fpModulo.Calcular();
    const int lResto = fpModulo.ModuloFinal();
    return lResto >= 10 ? QStringLiteral("0") : QString::number(lResto);
}

QString TDOZuCaixaEconomica::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    return DigitoCaixa(MontarNossoNumeroCompleto(ATitulo));
}

QString TDOZuCaixaEconomica::FormatarCodigoCedente() const
{
    // File version 7 is enough by itself, while 107 needs batch version 67 beside it.
    const bool lSete = (fpLayoutVersaoArquivo == 107 && fpLayoutVersaoLote == 67) || fpLayoutVersaoArquivo == 7;
    return PadLeft(Boleto().Cedente().CodigoCedente(), lSete ? 7 : 6, u'0');
}

QString TDOZuCaixaEconomica::CalcularDVCedente(const TDOZuTitulo &)
{
    // The title plays no part: the digit comes from the padded code of the boleto's beneficiary.
    return DigitoCaixa(FormatarCodigoCedente());
}

QString TDOZuCaixaEconomica::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    return MontarNossoNumeroCompleto(ATitulo) + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TDOZuCaixaEconomica::MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &lCedente = ATitulo.DOZuBoleto()->Cedente();
    // The code is shown as registered, though its digit is worked out on the padded one; leading
    // zeros add nothing to the weighted sum.
    return lCedente.Agencia().right(4) + u'/' + lCedente.CodigoCedente() + u'-' + CalcularDVCedente(ATitulo);
}

// Beneficiary block, the number's digits with the two modality digits between them, and the
// field's own digit.
QString TDOZuCaixaEconomica::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const QString n = MontarNossoNumeroCompleto(ATitulo);
    const QString lCodigo = FormatarCodigoCedente();
    // The block is seven characters either way: a seven-digit code fills it alone, a six-digit one
    // is followed by its digit.
    const QString lBeneficiario =
        lCodigo.size() == 7 ? lCodigo : PadLeft(lCodigo, 6, u'0') + CalcularDVCedente(ATitulo);
    // With number "14000000000000123" the parts after the block are "000", "1", "000", "4" and
    // "000000123". Seven and seventeen make 24 characters, and the digit over all of them brings
    // the field to 25.
    const QString lCampo = lBeneficiario + n.mid(2, 3) + n.at(0) + n.mid(5, 3) + n.at(1) + n.mid(8, 9);
    return lCampo + DigitoCaixa(lCampo);
}

// --- code tables

TDOZuTipoOcorrencia TDOZuCaixaEconomica::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // The tables are keyed by two-character text, so 6 has to be looked up as "06".
    return TabelasBancoCaixa::Ocorrencias(Cnab240()).Membro(PadLeft(QString::number(ACodOcorrencia), 2, u'0'));
}

QString TDOZuCaixaEconomica::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return TabelasBancoCaixa::CodigoOcorrencia(ATipoOcorrencia, Cnab240());
}

QString TDOZuCaixaEconomica::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // Goes from member to code and from code to text, both under the same layout, so the text
    // belongs to the code that TipoOcorrenciaToCod gives.
    return TabelasBancoCaixa::Ocorrencias(Cnab240()).Texto(TipoOcorrenciaToCod(ATipoOcorrencia));
}

QString TDOZuCaixaEconomica::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    return TabelasBancoCaixa::DescricaoMotivo(Cnab240(), ATipoOcorrencia, ACodMotivo);
}

TDOZuTipoOcorrencia TDOZuCaixaEconomica::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    return TabelasBancoCaixa::MovimentosLidos().Membro(PadLeft(QString::number(ACodOcorrencia), 2, u'0'));
}

QString TDOZuCaixaEconomica::TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return TabelasBancoCaixa::MovimentosRemessa().Codigo(ATipoOcorrencia);
}

QString TDOZuCaixaEconomica::CodigoLiquidacao_Descricao(int ACodLiquidacao)
{
    return TabelasBancoCaixa::CanaisLiquidacao().Texto(PadLeft(QString::number(ACodLiquidacao), 2, u'0'));
}

// --- remittances

void TDOZuCaixaEconomica::PrepararArquivo()
{
    const TDOZuCedente &c = Boleto().Cedente();
    // Filled apart and moved into FArquivo at the end, so an exception on the way does not leave
    // it half changed. Codigo is padded to at least six characters, which lets the title methods
    // take an empty Codigo as "not prepared yet".
    TArquivo a;
    a.Agencia = SoDigitos(c.Agencia());
    // The last four digits: "01234" gives "1234".
    a.Agencia4 = a.Agencia.right(4);
    a.AgenciaDigito = c.AgenciaDigito().isEmpty() ? QStringLiteral("0") : c.AgenciaDigito();
    a.Codigo = FormatarCodigoCedente();
    a.Documento = LetrasEDigitos(c.CNPJCPF());
    a.Inscricao = c.TipoInscricao() == pFisica ? QStringLiteral("1") : QStringLiteral("2");
    switch (c.ResponEmissao()) {
    case tbBancoEmite: a.Emissao = QStringLiteral("11"); break;
    case tbBancoReemite: a.Emissao = QStringLiteral("41"); break;
    case tbBancoNaoReemite: a.Emissao = QStringLiteral("50"); break;
    // A pre-printed boleto is the beneficiary's to hand out.
    default: a.Emissao = QStringLiteral("20"); break;
    }
    FArquivo = std::move(a);
}

void TDOZuCaixaEconomica::PrepararTitulo240(const TDOZuTitulo &ATitulo)
{
    TValores &v = FValores;
    // The portfolio is checked before anything is counted.
    const int lModalidade = CalcularCodigoModalidade(ATitulo.Carteira(), ATitulo);
    v.Modalidade = lModalidade == 14 ? QStringLiteral("14") : QString::number(lModalidade);
    const QString lNumero = SoDigitos(ATitulo.NossoNumero());
    // A title without a number still fills the field, with fifteen zeros.
    v.NossoNumero = lNumero.trimmed().isEmpty() ? QString(15, u'0') : PadLeft(lNumero, 15, u'0');
    // Most titles of a file share their movement and kind: each is looked up when it changes.
    const TDOZuTipoOcorrencia lTipo = ATitulo.OcorrenciaOriginal().Tipo();
    // FValores240 is false before the first 240 title and after a 400 title, whose own codes have
    // replaced those in FValores; the lookups are then made even if the movement or kind is the
    // same as before.
    if (!FValores240 || lTipo != FUltimoTipo) {
        v.Movimento = TipoOcorrenciaToCodRemessa(lTipo);
        FUltimoTipo = lTipo;
    }
    if (!FValores240 || ATitulo.EspecieDoc() != FUltimaEspecie) {
        FUltimaEspecie = ATitulo.EspecieDoc();
        v.Especie = TabelasBancoCaixa::Especies240().CodigoDoTexto(FUltimaEspecie);
    }
    // Protest needs both a date and a positive number of days: 5 days give "1" and "05", anything
    // else "3" and "00".
    const bool lProtesto = ATitulo.DataProtesto() != 0 && ATitulo.DiasDeProtesto() > 0;
    v.Protesto = lProtesto ? QStringLiteral("1") : QStringLiteral("3");
    v.DiasProtesto = lProtesto ? PadLeft(QString::number(ATitulo.DiasDeProtesto()), 2, u'0') : QStringLiteral("00");
    // A write-off counts only when dated after the due date. Due on 10 March and written off on 9
    // April, DiasBaixa is "30"; otherwise it is "0".
    const bool lBaixa = ATitulo.DataBaixa() != 0 && ATitulo.DataBaixa() > ATitulo.Vencimento();
    // "2" is left for one case: a protest date after the due date with no write-off after it.
    v.CodigoBaixa = ATitulo.DataProtesto() == 0 || ATitulo.DataProtesto() <= ATitulo.Vencimento() || lBaixa
                        ? QStringLiteral("1")
                        : QStringLiteral("2");
    v.DiasBaixa = lBaixa ? QString::number(DaysBetween(ATitulo.DataBaixa(), ATitulo.Vencimento())) : QStringLiteral("0");
    const QString lMora = ATitulo.CodigoMora();
    // A code set on the title wins, even with no interest, and only its first character is used.
    // Without a code, interest above zero gives "1" and none gives "3".
    v.CodigoJuros = ATitulo.ValorMoraJuros() > 0 && lMora.isEmpty() ? QStringLiteral("1")
                    : lMora.isEmpty()                                ? QStringLiteral("3")
                                                                     : lMora.left(1);
    // Only the percentage up to a given date has its own code here; the other kinds of discount go
    // as "1", while PrepararTitulo400 tells more of them apart.
    v.CodigoDesconto = ATitulo.ValorDesconto() <= Currency() ? QStringLiteral("0")
                       : ATitulo.TipoDesconto() == tdPercentualAteDataInformada ? QStringLiteral("2")
                                                                               : QStringLiteral("1");
    // Segment R's two lines and segment S's five; none for a title without a message.
    v.Mensagens.clear();
    const int lLinhas = ATitulo.Mensagem().Count();
    // Lines past the seventh are dropped, as the two segments have room for 2 + 5.
    for (int i = 0; i < lLinhas && i < 7; ++i)
        v.Mensagens << Bloco40(LinhaMensagem(ATitulo, i));
    // A single line gets a blank second one, so that segment R has both of its lines.
    if (lLinhas == 1)
        v.Mensagens << QString(40, u' ');
    // Set last: if the first title fails half-way, the next one makes its lookups again.
    FValores240 = true;
}

QString TDOZuCaixaEconomica::GerarRegistroHeader240(int ANumeroRemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    PrepararArquivo();
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    const TLayoutCnabBoleto &lLayout = LayoutCnab240();
    // File header and batch header come back as one string, which matters to the count of titles
    // in the trailer.
    return MontarRegistro(lLayout.Registro(TTipoRegistroCnab::HeaderArquivo), c) + kQuebra +
           MontarRegistro(lLayout.Registro(TTipoRegistroCnab::HeaderLote), c);
}

QString TDOZuCaixaEconomica::GerarRegistroTransacao240(const TDOZuTitulo &ATitulo)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    // Codigo is empty when no header came first or when a trailer has closed the file before.
    if (FArquivo.Codigo.isEmpty())
        PrepararArquivo();
    // Comes before the total is touched, so a title refused for its portfolio adds nothing to it.
    PrepararTitulo240(ATitulo);
    fValorTotalDocs += ATitulo.ValorDocumento().ToDouble();
    const TLayoutCnabBoleto &lLayout = LayoutCnab240();
    TContextoBoleto c(*this, &ATitulo);
    // The context goes on from the segments already in the batch, and its count is taken back
    // after the loop for the next title.
    c.SegmentosLote = fQtRegLote;
    const bool lMensagem = ATitulo.Mensagem().Count() > 0;
    QString lTexto;
    // Room for three or four records of 240 characters and a line break each: 726 or 968.
    lTexto.reserve((3 + int(lMensagem)) * (240 + 2));
    for (const TTipoRegistroCnab t : {TTipoRegistroCnab::SegmentoP, TTipoRegistroCnab::SegmentoQ,
                                      TTipoRegistroCnab::SegmentoR, TTipoRegistroCnab::SegmentoS}) {
        // Segment S is the last in the list, so leaving the loop skips nothing else.
        if (t == TTipoRegistroCnab::SegmentoS && !lMensagem)
            break;
        if (!lTexto.isEmpty())
            lTexto += kQuebra;
        AcrescentarRegistro(lLayout.Registro(t), c, lTexto);
    }
    fQtRegLote = c.SegmentosLote;
    fpQtdRegsLote = fQtRegLote;
    return lTexto;
}

QString TDOZuCaixaEconomica::GerarRegistroTrailler240(TStringList &ARemessa)
{
    // The counters start again whatever happens to the trailer.
    const int lSegmentos = fQtRegLote;
    const double lTotal = fValorTotalDocs;
    fQtRegLote = 0;
    fValorTotalDocs = 0;
    fpQtdRegsLote = lSegmentos;
    // One entry is taken off for the headers. With the header string and each title's string as
    // one entry apiece, three titles make 4 - 1 = 3.
    fpQtdRegsCobranca = ARemessa.Count() - 1;
    fpVlrRegsCobranca = lTotal;
    QString lTexto;
    try {
        ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
        TContextoBoleto c(*this);
        const TLayoutCnabBoleto &lLayout = LayoutCnab240();
        lTexto = MontarRegistro(lLayout.Registro(TTipoRegistroCnab::TrailerLote), c) + kQuebra +
                 MontarRegistro(lLayout.Registro(TTipoRegistroCnab::TrailerArquivo), c);
    } catch (...) {
        // These members hold the totals only while the trailer is built, and are zeroed on the
        // failing path as well before the exception goes on.
        fpQtdRegsLote = fpQtdRegsCobranca = 0;
        fpVlrRegsCobranca = 0;
        throw;
    }
    fpQtdRegsLote = fpQtdRegsCobranca = 0;
    fpVlrRegsCobranca = 0;
    FArquivo = {};
    return lTexto;
}

void TDOZuCaixaEconomica::PrepararTitulo400(const TDOZuTitulo &ATitulo)
{
    TValores v;
    // Cleared before anything can throw, since the 240 lookups must not be reused once FValores
    // holds 400 codes.
    FValores240 = false;
    v.Modalidade = DefineCodigoModalidade(ATitulo);
    // Modality 11 sends fifteen zeros in place of the title's number; the others send the fifteen
    // digits, without the modality in front.
    v.NossoNumero = v.Modalidade == QLatin1StringView("11") ? QString(15, u'0') : MontarNossoNumeroCompleto(ATitulo).mid(2);
    v.Movimento = TabelasBancoCaixa::MovimentosRemessa400().Codigo(ATitulo.OcorrenciaOriginal().Tipo());
    v.Especie = TabelasBancoCaixa::Especie400(ATitulo.EspecieDoc());
    // Protest, or else the write-off, counted from the due date; "99" without either.
    const TDateTime lVencimento = ATitulo.Vencimento();
    // The days come from the dates here, not from DiasDeProtesto as in the 240 records. A protest
    // 5 days after the due date gives "01" and "05"; a write-off 30 days after it, with no
    // protest, "02" and "30".
    const bool lProtesto = ATitulo.DataProtesto() > 0 && ATitulo.DataProtesto() > lVencimento;
    v.Protesto = lProtesto ? QStringLiteral("01") : QStringLiteral("02");
    if (lProtesto)
        v.DiasProtesto = QString::number(DaysBetween(ATitulo.DataProtesto(), lVencimento));
    else if (ATitulo.DataBaixa() > 0 && ATitulo.DataBaixa() > lVencimento)
        v.DiasProtesto = QString::number(DaysBetween(ATitulo.DataBaixa(), lVencimento));
    else
        v.DiasProtesto = QStringLiteral("99");
    v.DiasProtesto = PadLeft(v.DiasProtesto, 2, u'0');
    // CodigoMora only tells whether a code was given: without one the field is blank, with one
    // CodigoMoraJuros picks the value.
    if (ATitulo.ValorMoraJuros() <= 0)
        v.CodigoJuros = QStringLiteral("5");
    else if (ATitulo.CodigoMora().isEmpty())
        v.CodigoJuros = QStringLiteral(" ");
    else
        v.CodigoJuros = ATitulo.CodigoMoraJuros() == cjValorDia     ? QStringLiteral("1")
                        : ATitulo.CodigoMoraJuros() == cjTaxaMensal ? QStringLiteral("3")
                                                                    : QStringLiteral("5");
    if (ATitulo.ValorDesconto() <= Currency()) {
        v.CodigoDesconto = QStringLiteral("0");
    } else {
        switch (ATitulo.TipoDesconto()) {
        case tdPercentualAteDataInformada: v.CodigoDesconto = QStringLiteral("2"); break;
        case tdValorAntecipacaoDiaCorrido: v.CodigoDesconto = QStringLiteral("3"); break;
        case tdValorAntecipacaoDiaUtil: v.CodigoDesconto = QStringLiteral("4"); break;
        case tdPercentualSobreValorNominalDiaCorrido: v.CodigoDesconto = QStringLiteral("5"); break;
        case tdPercentualSobreValorNominalDiaUtil: v.CodigoDesconto = QStringLiteral("6"); break;
        default: v.CodigoDesconto = QStringLiteral("1"); break;
        }
    }
    // The list holds six blocks even without a message, the missing ones blank.
    for (int i = 0; i < 6; ++i)
        v.Mensagens << Bloco40(LinhaMensagem(ATitulo, i));
    FValores = std::move(v);
}

void TDOZuCaixaEconomica::GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    PrepararArquivo();
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    // Taken before the record is added, so it counts the lines that stand ahead of it.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::HeaderArquivo), c));
}

void TDOZuCaixaEconomica::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    if (FArquivo.Codigo.isEmpty())
        PrepararArquivo();
    PrepararTitulo400(ATitulo);
    TContextoBoleto c(*this, &ATitulo);
    const TLayoutCnabBoleto &lLayout = LayoutCnab400();
    // The count is read again for each record because two of them are optional. After a lone
    // header the detail sees 1 line and the message 2; the e-mail record sees 3, or 2 without a
    // message.
    const auto lAcrescentar = [&](TTipoRegistroCnab ATipo) {
        c.Linhas = ARemessa.Count();
        ARemessa.Add(MontarRegistro(lLayout.Registro(ATipo), c));
    };
    lAcrescentar(TTipoRegistroCnab::Detalhe1);
    if (ATitulo.Mensagem().Count() > 0)
        lAcrescentar(TTipoRegistroCnab::Detalhe2);
    if (!ATitulo.Sacado().Email().isEmpty())
        lAcrescentar(TTipoRegistroCnab::Detalhe3);
}

void TDOZuCaixaEconomica::GerarRegistroTrailler400(TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TContextoBoleto c(*this);
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::TrailerArquivo), c));
    // Makes a title that comes without a header prepare the beneficiary's data afresh.
    FArquivo = {};
}
