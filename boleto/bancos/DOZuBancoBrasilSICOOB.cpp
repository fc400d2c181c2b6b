/*
 * Writes the CNAB 240 remittance of bank 1 through correspondent 756, reads its return, and builds
 * the number, check digit and barcode field of its titles. A remittance runs as header, one call
 * for each title, then trailer: the header resets the counters and the total, the titles add to
 * them, and the trailer closes the record count. What a title's records need worked out is put in
 * FValores before the layout renders them, so the title itself stays as the caller set it. CNAB
 * 400 calls end in an exception.
 */
#include "boleto/bancos/DOZuBancoBrasilSICOOB.h"

#include "Exception.h"
#include "SysUtils.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/TabelasBancoBrasilSICOOB.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

// The limit of seven covers the title's own number, without the agreement in front of it;
// LerRetorno240 sets a wider one before it reads.
TDOZuBancoBrasilSICOOB::TDOZuBancoBrasilSICOOB(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpDigito = 9;
    fpNome = QStringLiteral("Banco do Brasil");
    fpNumero = 1;
    fpTamanhoMaximoNossoNum = 7;
    fpTamanhoConta = 8;
    fpTamanhoAgencia = 4;
    fpTamanhoCarteira = 2;
    fpNumeroCorrespondente = 756;
}

// --- numbers

QString TDOZuBancoBrasilSICOOB::MontarNossoNumeroConvenio(const TDOZuTitulo &ATitulo) const
{
    // A short agreement is filled with zeros on the left: "12345" and number "0000001" give
    // "00000123450000001". The check digit is computed over this same text, so a change here
    // changes the digit too.
    return PadLeft(Boleto().Cedente().Convenio(), 10, u'0') + ATitulo.NossoNumero();
}

// Weights 9 down to 2 from the right; the digit is the remainder itself, 10 giving 0.
QString TDOZuBancoBrasilSICOOB::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    fpModulo.CalculoPadrao();
    fpModulo.SetMultiplicadorInicial(9);
    fpModulo.SetMultiplicadorFinal(2);
    fpModulo.SetDocumento(MontarNossoNumeroConvenio(ATitulo));
    fpModulo.Calcular();
    const int r = fpModulo.ModuloFinal();
    // The remainder is not subtracted from 11: 7 gives "7". A remainder of 10 would take two
    // characters, hence its own case.
    return r == 10 ? QStringLiteral("0") : QString::number(r);
}

QString TDOZuBancoBrasilSICOOB::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) { return MontarNossoNumeroConvenio(ATitulo); }

QString TDOZuBancoBrasilSICOOB::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    const TDOZuCedente &c = Boleto().Cedente();
    // The account passes through an integer to drop surplus zeros before it is padded again:
    // "000012345" becomes "00012345". Text that is not a number becomes eight zeros.
    return c.Agencia() + u'-' + c.AgenciaDigito() + u'/' + PadLeft(QString::number(StrToInt64Def(c.Conta().trimmed(), 0)), 8, u'0') +
           u'-' + c.ContaDigito();
}

// Six zeros, the ten-digit agreement, the number and the portfolio. Another agreement length
// would move every digit after it: refused, never printed.
QString TDOZuBancoBrasilSICOOB::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const QString lConvenio = Boleto().Cedente().Convenio();
    // Comparing the agreement with its own digits catches letters, blanks and punctuation that the
    // length test alone would let through.
    if (lConvenio.size() != 10 || SoDigitos(lConvenio) != lConvenio)
        throw EDOZuBoleto(QStringLiteral("Título %1: o Convênio \"%2\" deve ter 10 dígitos no código de barras do %3 via Sicoob.")
                              .arg(ATitulo.NumeroDocumento(), lConvenio, fpNome));
    // 6 + 10 + 7 + 2 gives the 25 positions of the free field. The number is inserted as it
    // stands, so the sum holds only when the title already carries seven digits.
    return QStringLiteral("000000") + lConvenio + ATitulo.NossoNumero() + PadRight(ATitulo.Carteira(), fpTamanhoCarteira, u'0');
}

// --- code tables

QString TDOZuBancoBrasilSICOOB::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return TabelasBancoBrasilSICOOB::Ocorrencias().Codigo(ATipoOcorrencia);
}

TDOZuTipoOcorrencia TDOZuBancoBrasilSICOOB::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // The code comes as an integer while the table is searched by text, so ComDoisDigitos stands
    // between the two.
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return TabelasBancoBrasilSICOOB::CodigosOcorrencia().Membro(c); });
}

QString TDOZuBancoBrasilSICOOB::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // The type is turned into its code first and the text is looked up by that code, so the
    // description follows whatever TipoOcorrenciaToCod answers.
    return TabelasBancoBrasilSICOOB::Ocorrencias().Texto(TipoOcorrenciaToCod(ATipoOcorrencia));
}

TDOZuTipoOcorrencia TDOZuBancoBrasilSICOOB::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return TabelasBancoBrasilSICOOB::OcorrenciasRemessa().Membro(c); });
}

QString TDOZuBancoBrasilSICOOB::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    return TabelasBancoBrasilSICOOB::DescricaoMotivo(ATipoOcorrencia, ACodMotivo);
}

// --- remittance

void TDOZuBancoBrasilSICOOB::RecusarCnab400() const
{
    // The four CNAB 400 overrides end here before touching their list, so a caller's lines stay as
    // they were.
    throw EDOZuBoleto(QStringLiteral("CNAB 400 não implementado para esse Banco!"));
}
void TDOZuBancoBrasilSICOOB::GerarRegistroHeader400(int, TStringList &) { RecusarCnab400(); }
void TDOZuBancoBrasilSICOOB::GerarRegistroTransacao400(const TDOZuTitulo &, TStringList &) { RecusarCnab400(); }
void TDOZuBancoBrasilSICOOB::GerarRegistroTrailler400(TStringList &) { RecusarCnab400(); }
void TDOZuBancoBrasilSICOOB::LerRetorno400(TStringList &) { RecusarCnab400(); }

QString TDOZuBancoBrasilSICOOB::GerarRegistroHeader240(int ANumeroRemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    FSegmentos = 0;
    // The count starts at 1 because the header is itself a record.
    FRegistros = 1;
    FTotal = Currency();
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    return MontarRegistro(LayoutCnab240().Registro(TTipoRegistroCnab::HeaderArquivo), c);
}

QString TDOZuBancoBrasilSICOOB::GerarRegistroTransacao240(const TDOZuTitulo &ATitulo)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    // This is a reference to the member: the fields below overwrite the previous title's values
    // and must be set before MontarRegistros runs.
    TValores &v = FValores;
    v.Movimento = TabelasBancoBrasilSICOOB::Movimentos().Codigo(ATitulo.OcorrenciaOriginal().Tipo());
    // The code is written; the title keeps its kind.
    v.Especie = TabelasBancoBrasilSICOOB::Especies().CodigoDoTexto(ATitulo.EspecieDoc());
    // One charge code and one amount are kept, and the first match wins: a fine above zero takes
    // "3" even when the title also has interest. The last branch sets the amount to zero
    // explicitly, because FValores would otherwise still hold the previous title's.
    if (ATitulo.PercentualMulta() > 0) {
        v.CodigoCobranca = QStringLiteral("3");
        v.ValorCobranca = Centavos(ATitulo.PercentualMulta());
    } else if (ATitulo.ValorMoraJuros() > 0) {
        v.CodigoCobranca = QStringLiteral("2");
        v.ValorCobranca = Centavos(ATitulo.ValorMoraJuros());
    } else {
        v.CodigoCobranca = QStringLiteral("1");
        v.ValorCobranca = 0;
    }
    // A protest date of 0 means none is set. Due on the 10th with protest on the 15th gives "05".
    v.DiasProtesto = ATitulo.DataProtesto() == 0
                         ? QStringLiteral("00")
                         : PadLeft(QString::number(DaysBetween(ATitulo.Vencimento(), ATitulo.DataProtesto())), 2, u'0');
    TContextoBoleto c(*this, &ATitulo);
    // The segment count goes into the context and is taken back after the call, so the second
    // title continues from where the first one stopped.
    c.SegmentosLote = FSegmentos;
    const QString lTexto = MontarRegistros(LayoutCnab240(), {TTipoRegistroCnab::SegmentoP, TTipoRegistroCnab::SegmentoQ}, c);
    FSegmentos = c.SegmentosLote;
    // Segments P and Q are two records a title.
    FRegistros += 2;
    FTotal += ATitulo.ValorDocumento();
    return lTexto;
}

QString TDOZuBancoBrasilSICOOB::GerarRegistroTrailler240(TStringList &)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    // The trailer counts itself, and does so before it is rendered: three titles give 1 + 6 + 1 =
    // 8 records.
    ++FRegistros;
    TContextoBoleto c(*this);
    return MontarRegistro(LayoutCnab240().Registro(TTipoRegistroCnab::TrailerArquivo), c);
}

void TDOZuBancoBrasilSICOOB::LerRetorno240(TStringList &ARetorno)
{
    // The wider limit has to be in place before the base class reads the lines.
    fpTamanhoMaximoNossoNum = 20;
    TDOZuBancoClass::LerRetorno240(ARetorno);
}
