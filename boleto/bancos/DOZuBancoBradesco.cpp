/*
 * Computes Bradesco's title numbers and check digits and turns titles into the text records of
 * CNAB 400 and CNAB 240 remittances. Values are worked out first and laid out second: a header
 * call fills FArquivo, each title call replaces FValores, and a TContextoBoleto then carries the
 * title and the running count into the layout's records. The header therefore has to come before
 * the titles, and FValores describes the last title prepared. Occurrence and motive codes are
 * looked up in TabelasBancoBradesco, mostly by the layout in use. Returns go through the base
 * reader with small adjustments around it.
 */
#include "boleto/bancos/DOZuBancoBradesco.h"

#include <cmath>

#include "SysUtils.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/bancos/TabelasBancoBradesco.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

namespace {

const QString kQuebra = QStringLiteral("\r\n");

// A date of zero counts as not set, so it is never after the due date, whatever the title holds
// there.
bool DepoisDoVencimento(TDateTime AData, const TDOZuTitulo &ATitulo) { return AData > 0 && AData > ATitulo.Vencimento(); }

}  // namespace

TDOZuBancoBradesco::TDOZuBancoBradesco(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    // The sizes for agency, portfolio and number, 4, 2 and 11, add up with the account's 7 and a
    // final zero to the 25 positions of the barcode's free field. A change to one of them shifts
    // what follows it.
    fpDigito = 2;
    fpNome = QStringLiteral("BRADESCO");
    fpNumero = 237;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
    fpLayoutVersaoArquivo = 84;
    fpLayoutVersaoLote = 42;
    fpDensidadeGravacao = QStringLiteral("06250");
    fpModuloMultiplicadorInicial = 0;
    fpModuloMultiplicadorFinal = 7;
    fpCodParametroMovimento = QStringLiteral("MX");
    fpCodigosMoraAceitos = QStringLiteral("123");
}

// --- numbers

QString TDOZuBancoBradesco::FormatarDigitoVerificador()
{
    // Uses the result the last calculation left in fpModulo, so that calculation must come first.
    // A remainder of 1 would give 11 - 1 = 10, which does not fit in one position, hence the
    // letter.
    return fpModulo.ModuloFinal() == 1 ? QStringLiteral("P") : QString::number(fpModulo.DigitoFinal());
}

QString TDOZuBancoBradesco::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    return ATitulo.Carteira() + u'/' + ATitulo.NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoBradesco::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    // The free field is 4 + 2 + 11 + 7 + 1 = 25 characters. Portfolio and number go in as they
    // are, so they must already have their full width. Of a longer account the last seven
    // characters count: 123456789 gives 3456789.
    const TDOZuCedente &lCedente = Boleto().Cedente();
    const QString lConta = lCedente.Conta();
    return PadLeft(SoDigitos(lCedente.Agencia()), fpTamanhoAgencia, u'0') + ATitulo.Carteira() + ATitulo.NossoNumero() +
           PadLeft(lConta.right(7), 7, u'0') + u'0';
}

void TDOZuBancoBradesco::DefineNossoNumeroEDigito(const TDOZuTitulo &ATitulo, QString &ANossoNumero, QString &ADigito)
{
    const QString lNumero = ATitulo.NossoNumero();
    if (Boleto().Cedente().ResponEmissao() == tbBancoEmite) {
        // A number made of eleven zeros counts as no number yet, the same as an empty one. A title
        // that already has a real number keeps it, even when the bank issues the slip.
        if (!lNumero.isEmpty() && lNumero != QString(fpTamanhoMaximoNossoNum, u'0')) {
            ANossoNumero = lNumero;
            ADigito = CalcularDigitoVerificador(ATitulo);
        } else {
            ANossoNumero = QString(CalcularTamMaximoNossoNumero(ATitulo.Carteira(), lNumero, QString()), u'0');
            ADigito = QStringLiteral("0");
        }
        return;
    }
    // When the bank does not issue the slip, a missing number becomes a single "0" with digit "0",
    // and no digit is calculated from an empty text.
    ANossoNumero = lNumero.isEmpty() ? QStringLiteral("0") : lNumero;
    ADigito = lNumero.isEmpty() ? QStringLiteral("0") : CalcularDigitoVerificador(ATitulo);
}

double TDOZuBancoBradesco::CalcularValorMoraDia(const TDOZuTitulo &ATitulo)
{
    const double lJuros = ATitulo.ValorMoraJuros();
    const double lDocumento = ATitulo.ValorDocumento().ToDouble();
    double lDia = 0;
    // Brings each kind of interest to an amount per day. On a document of 1000.00, 3% a month
    // gives 3 * 1000 / 3000 = 1.00, 30.00 a month gives 30 / 30 = 1.00, and 0.1% a day gives 0.1 *
    // 1000 / 100 = 1.00.
    switch (ATitulo.CodigoMoraJuros()) {
    case cjValorDia: lDia = lJuros; break;
    case cjTaxaMensal: lDia = lJuros * lDocumento / 3000; break;
    case cjValorMensal: lDia = lJuros / 30; break;
    case cjTaxaDiaria: lDia = lJuros * lDocumento / 100; break;
    default: break;
    }
    // A positive interest that came out as zero, from a kind not handled above or a rate over a
    // zero amount, is returned as it was entered.
    return lDia == 0 && lJuros > 0 ? lJuros : lDia;
}

double TDOZuBancoBradesco::CalcularPercentualMulta(const TDOZuTitulo &ATitulo)
{
    if (!ATitulo.MultaValorFixo())
        return ATitulo.PercentualMulta();
    const double lDocumento = ATitulo.ValorDocumento().ToDouble();
    // A fixed fine of 20.00 on a document of 1000.00 becomes 20 / 1000 * 100 = 2%. A document
    // without an amount answers 0 instead of dividing by zero.
    return lDocumento > 0 ? ATitulo.PercentualMulta() / lDocumento * 100 : 0;
}

// --- code tables

TDOZuTipoOcorrencia TDOZuBancoBradesco::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // The flag separates CNAB 240 from the rest: a layout other than c240 uses the CNAB 400 codes.
    // The two methods below pass the same flag, so code, type and description stay in step.
    return TabelasBancoBradesco::CodOcorrenciaToTipo(ACodOcorrencia, Boleto().LayoutRemessa() == c240);
}

QString TDOZuBancoBradesco::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return TabelasBancoBradesco::TipoOcorrenciaToCod(ATipoOcorrencia, Boleto().LayoutRemessa() == c240);
}

QString TDOZuBancoBradesco::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return TabelasBancoBradesco::DescricaoOcorrencia(ATipoOcorrencia, Boleto().LayoutRemessa() == c240);
}

QString TDOZuBancoBradesco::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, const QString &ACodMotivo)
{
    return TabelasBancoBradesco::DescricaoMotivo(ATipoOcorrencia, ACodMotivo);
}

QString TDOZuBancoBradesco::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    if (Boleto().LayoutRemessa() == c240)
        return TDOZuBancoClass::CodMotivoRejeicaoToDescricao(ATipoOcorrencia, ACodMotivo);
    return TabelasBancoBradesco::DescricaoMotivo(ATipoOcorrencia, ACodMotivo);
}

TDOZuTipoOcorrencia TDOZuBancoBradesco::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    // The table is keyed by text, so the number is first written with two digits, 1 as "01". This
    // direction does not depend on the layout, while the opposite one below does.
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return TabelasBancoBradesco::OcorrenciasRemessa().Membro(c); });
}

QString TDOZuBancoBradesco::TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return TabelasBancoBradesco::MovimentosRemessa(Boleto().LayoutRemessa() == c240).Codigo(ATipoOcorrencia);
}

// --- CNAB 400 remittance

void TDOZuBancoBradesco::PrepararArquivo()
{
    const TDOZuCedente &lCedente = Boleto().Cedente();
    // The agency is kept both as text, where 0123 keeps its leading zero, and as a number, where
    // it becomes 123.
    FArquivo.AgenciaDigitos = SoDigitos(lCedente.Agencia());
    FArquivo.Agencia = Inteiro(FArquivo.AgenciaDigitos);
    FArquivo.Conta = Inteiro(SoDigitos(lCedente.Conta()));
    FArquivo.ContaDigito = lCedente.ContaDigito().trimmed();
    FArquivo.AgenciaDigito = lCedente.AgenciaDigito().isEmpty() ? QStringLiteral("0") : lCedente.AgenciaDigito().left(1);
}

void TDOZuBancoBradesco::PrepararTitulo400(const TDOZuTitulo &ATitulo)
{
    // Built in a local and moved in at the end, so nothing of the previous title survives.
    // Mensagens is filled by appending, and in a reused struct it would grow from title to title.
    TValores v;
    DefineNossoNumeroEDigito(ATitulo, v.NossoNumero, v.Digito);
    v.Movimento = TipoOcorrenciaToCodRemessa(ATitulo.OcorrenciaOriginal().Tipo());
    v.Especie = DefineEspecieDoc(ATitulo);
    v.Instrucoes = DefineInstrucoesProtestoBaixa(ATitulo);
    v.MoraDia = Centavos(CalcularValorMoraDia(ATitulo));
    v.Multa = Centavos(CalcularPercentualMulta(ATitulo));
    // A discount date before 2000, which includes one that was never set, is written as six zeros.
    v.DataDesconto = ATitulo.DataDesconto() < EncodeDate(2000, 1, 1) ? QStringLiteral("000000")
                                                                     : DataOuZeros(ATitulo.DataDesconto(), "ddmmyy");
    const TDOZuSacadoAvalista &lAvalista = ATitulo.Sacado().SacadoAvalista();
    const TStringList &lMensagem = ATitulo.Mensagem();
    if (!lAvalista.CNPJCPF().isEmpty())
        v.Campo335 = PadLeft(LetrasEDigitos(lAvalista.CNPJCPF()), 15, u'0') + QStringLiteral("  ") +
                     PadRight(lAvalista.NomeAvalista(), 43, u' ');
    else if (lMensagem.Count() > 0)
        v.Campo335 = lMensagem.Strings(0);
    // The message record's lines in capitals without accents; the title keeps its own.
    for (int i = 1; i < 5 && lMensagem.Count() > 1; ++i)
        v.Mensagens << (i < lMensagem.Count() ? RemoverAcentosCnab(lMensagem.Strings(i).toUpper()) : QString());
    FValores = std::move(v);
}

void TDOZuBancoBradesco::GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa)
{
    // Must precede the base call, so that the assignor's data are ready when the header is
    // written.
    PrepararArquivo();
    TDOZuBancoClass::GerarRegistroHeader400(ANumeroRemessa, ARemessa);
}

QString TDOZuBancoBradesco::MontarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    PrepararTitulo400(ATitulo);
    TContextoBoleto c(*this, &ATitulo);
    // The count is taken before the record is added, so its number follows from the lines already
    // there.
    c.Linhas = ARemessa.Count();
    QString lLinha = MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe1), c);
    // The first invoice's key follows the record, as the bank's manual has it.
    const TDOZuListadeNFes &lNFes = ATitulo.ListaDadosNFe();
    if (lNFes.Count() > 0)
        lLinha += lNFes.GetObject(0)->ChaveNFe();
    return lLinha;
}

void TDOZuBancoBradesco::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ARemessa.Add(MontarRegistroTransacao400(ATitulo, ARemessa));
    // ARemessa.Count() now includes the detail just added, so the message record is numbered after
    // it. An empty text means there is no message record, and no line is added.
    const QString lMensagens = MontaInstrucoesCNAB400(ATitulo, ARemessa.Count());
    if (!lMensagens.isEmpty())
        ARemessa.Add(lMensagens);
    if (!ATitulo.Sacado().SacadoAvalista().NomeAvalista().isEmpty()) {
        TContextoBoleto c(*this, &ATitulo);
        // Counted again here because the message record may or may not have been added.
        c.Linhas = ARemessa.Count();
        ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe7), c));
    }
}

// --- CNAB 240 remittance

QString TDOZuBancoBradesco::GerarRegistroHeader240(int ANumeroRemessa)
{
    PrepararArquivo();
    return TDOZuBancoClass::GerarRegistroHeader240(ANumeroRemessa);
}

void TDOZuBancoBradesco::PrepararTitulo240(const TDOZuTitulo &ATitulo)
{
    TValores v;
    v.Movimento = TipoOcorrenciaToCodRemessa(ATitulo.OcorrenciaOriginal().Tipo());
    v.Digito = CalcularDigitoVerificador(ATitulo);
    v.Especie = DefineEspecieDoc(ATitulo);
    v.Aceite = ATitulo.Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N");
    v.CodigoJuros = DefineCodigoMoraJuros(ATitulo);
    // Without interest the date is zeros even if the title has one; the discount date below
    // follows the same rule.
    v.DataJuros = ATitulo.ValorMoraJuros() > 0 ? DataOuZeros(ATitulo.DataMoraJuros(), "ddmmyyyy") : QStringLiteral("00000000");
    v.CodigoDesconto = DefineCodigoDesconto(ATitulo);
    v.DataDesconto = ATitulo.ValorDesconto() > Currency() ? DataOuZeros(ATitulo.DataDesconto(), "ddmmyyyy")
                                                          : QStringLiteral("00000000");
    // Three characters, the kind of days and a two-digit count: 5 working days give "205". Without
    // both a date and a positive count the field is "300".
    const bool lProtesto = ATitulo.DataProtesto() != 0 && ATitulo.DiasDeProtesto() > 0;
    v.Protesto = lProtesto ? (ATitulo.TipoDiasProtesto() == diCorridos ? QStringLiteral("1")
                              : ATitulo.TipoDiasProtesto() == diUteis ? QStringLiteral("2")
                                                                      : QStringLiteral("3")) +
                                 PadLeft(QString::number(ATitulo.DiasDeProtesto()), 2, u'0')
                           : QStringLiteral("300");
    // One digit and three for the days after the due date: a write-off 60 days later gives "1060".
    // A date on or before the due date, or none, gives "2000".
    v.Baixa = DepoisDoVencimento(ATitulo.DataBaixa(), ATitulo)
                  ? u'1' + PadLeft(QString::number(DaysBetween(ATitulo.Vencimento(), ATitulo.DataBaixa())), 3, u'0')
                  : QStringLiteral("2000");
    FValores = std::move(v);
}

QString TDOZuBancoBradesco::GerarRegistroTransacao240(const TDOZuTitulo &ATitulo)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    PrepararTitulo240(ATitulo);
    const TLayoutCnabBoleto &lLayout = LayoutCnab240();
    TContextoBoleto c(*this, &ATitulo);
    // The batch counter goes into the context and is read back after the last segment. A title
    // takes two or three segments, so the next one's start cannot be worked out from its place in
    // the list.
    c.SegmentosLote = fpQtdRegsLote;
    // Segment R is written when there is a second or third discount or a fine, and left out
    // otherwise.
    const bool lR = ATitulo.TipoDesconto2() != tdNaoConcederDesconto || ATitulo.TipoDesconto3() != tdNaoConcederDesconto ||
                    ATitulo.PercentualMulta() > 0;
    QString lTexto;
    lTexto.reserve((lR ? 3 : 2) * (240 + 2));
    AcrescentarRegistro(lLayout.Registro(TTipoRegistroCnab::SegmentoP), c, lTexto);
    lTexto += kQuebra;
    AcrescentarRegistro(lLayout.Registro(TTipoRegistroCnab::SegmentoQ), c, lTexto);
    if (lR) {
        lTexto += kQuebra;
        AcrescentarRegistro(lLayout.Registro(TTipoRegistroCnab::SegmentoR), c, lTexto);
    }
    fpQtdRegsLote = c.SegmentosLote;
    return lTexto;
}

// --- returns

void TDOZuBancoBradesco::LerRetorno400(TStringList &ARetorno)
{
    const int lTamanho = fpTamanhoMaximoNossoNum;
    // Puts the size back when the method ends, also when the base reader throws. Without it the
    // longer size, 12 instead of 11, would stay for later numbers and remittances.
    struct TRestaurar {
        int &Tamanho;
        int Antes;
        ~TRestaurar() { Tamanho = Antes; }
    } lRestaurar{fpTamanhoMaximoNossoNum, lTamanho};
    if (Boleto().LerNossoNumeroCompleto())
        fpTamanhoMaximoNossoNum = lTamanho + 1;
    TDOZuBancoClass::LerRetorno400(ARetorno);
}

void TDOZuBancoBradesco::LerRetorno400Transacao4(TDOZuTitulo *ATitulo, const QString &ALinha)
{
    // The base reading goes first; the PIX data are then added to the same title from the same
    // line.
    TDOZuBancoClass::LerRetorno400Transacao4(ATitulo, ALinha);
    ComumCnab400::LerPix400(ATitulo, ALinha);
}
