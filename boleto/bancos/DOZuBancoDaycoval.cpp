/*
 * Works out the bank's number, check digit and barcode field, writes its CNAB 400 remittance and
 * guides the return reader; CNAB 240 is refused. For a title, GerarRegistroTransacao400 fills
 * FValores and then appends the detail, an optional message record and the invoice records.
 * Records are numbered by how many lines the list already has, so header, titles and trailer must
 * be added in that order to the same list.
 */
#include "boleto/bancos/DOZuBancoDaycoval.h"

#include <QFileInfo>

#include "Exception.h"
#include "SysUtils.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/bancos/TabelasBancoDaycoval.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

namespace {

// The portfolios whose digit leaves the agency out, compared as written.
constexpr const char *kCarteirasSemAgencia[] = {"116", "117", "119", "134", "135", "136", "104", "147", "105",
                                                "212", "166", "113", "126", "131", "145", "150", "168"};

// An exact comparison of text: "0116" or "116 " is not in the list, and its digit would then
// include the agency.
bool CarteiraSemAgencia(const QString &ACarteira)
{
    for (const char *c : kCarteirasSemAgencia)
        if (ACarteira == QLatin1StringView(c))
            return true;
    return false;
}

}  // namespace

TDOZuBancoDaycoval::TDOZuBancoDaycoval(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpDigito = 2;
    fpNome = QStringLiteral("Banco Daycoval");
    fpNumero = 707;
    // NossoNumero10 pads to this size, and LerNossoNumeroRetorno raises it for the length of one
    // call.
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 3;
    fpTamanhoNumeroDocumento = 10;
}

QString TDOZuBancoDaycoval::GetLocalPagamento() { return QStringLiteral("Pagavel em toda rede bancaria"); }

// --- numbers

QString TDOZuBancoDaycoval::NossoNumero10(const TDOZuTitulo &ATitulo) const
{
    // "123" becomes "0000000123". A longer number is not cut, and would then shift the positions
    // that the display field and the detail record count on.
    return ATitulo.NossoNumero().rightJustified(fpTamanhoMaximoNossoNum, u'0');
}

QString TDOZuBancoDaycoval::DefineDocumentoCalculoDigito(const TDOZuTitulo &ATitulo)
{
    // Portfolio 117 with number 123 gives "1170000000123"; one outside the list, say 121 at agency
    // 0001, gives "00011210000000123".
    const QString lNumero = NossoNumero10(ATitulo);
    if (CarteiraSemAgencia(ATitulo.Carteira()))
        return ATitulo.Carteira() + lNumero;
    return Boleto().Cedente().Agencia() + ATitulo.Carteira() + lNumero;
}

// Módulo 10, weights 2 and 1 from the right.
QString TDOZuBancoDaycoval::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    // The calculator is a member and keeps its settings between uses, so weights and formula are
    // set in full before each calculation.
    fpModulo.SetMultiplicadorInicial(1);
    fpModulo.SetMultiplicadorFinal(2);
    fpModulo.SetMultiplicadorAtual(2);
    fpModulo.SetFormulaDigito(frModulo10);
    fpModulo.SetDocumento(DefineDocumentoCalculoDigito(ATitulo));
    fpModulo.Calcular();
    return QString::number(fpModulo.DigitoFinal());
}

QString TDOZuBancoDaycoval::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    // The fixed positions count on a portfolio of three and a number of ten: "1210000000123"
    // becomes "121/0000000123", whose end is position 14, where the hyphen goes before the digit.
    QString lCampo = ATitulo.Carteira() + NossoNumero10(ATitulo);
    lCampo.insert(3, u'/');
    lCampo.insert(14, u'-');
    return lCampo + CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoDaycoval::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    const TDOZuCedente &c = Boleto().Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito() + u'/' + c.Conta() + u'-' + c.ContaDigito();
}

// Agency, portfolio, operation, number and digit: 25 digits with an agency of four, a portfolio
// of three and an operation of seven (the base refuses any other length).
QString TDOZuBancoDaycoval::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &c = Boleto().Cedente();
    // The first three parts are not padded here: an agency entered as "1" would give 22 digits
    // instead of 25.
    return c.Agencia() + ATitulo.Carteira() + c.Operacao() + NossoNumero10(ATitulo) + CalcularDigitoVerificador(ATitulo);
}

// --- code tables

QString TDOZuBancoDaycoval::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return TabelasBancoDaycoval::Ocorrencias().Codigo(ATipoOcorrencia);
}

TDOZuTipoOcorrencia TDOZuBancoDaycoval::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return TabelasBancoDaycoval::CodigosOcorrencia().Membro(c); });
}

QString TDOZuBancoDaycoval::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // Goes from the occurrence to its code and from there to the text, so occurrences that share a
    // code also share a description.
    return TabelasBancoDaycoval::Ocorrencias().Texto(TipoOcorrenciaToCod(ATipoOcorrencia));
}

TDOZuTipoOcorrencia TDOZuBancoDaycoval::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    // Remittance codes have a table of their own, apart from the return codes that
    // CodOcorrenciaToTipo reads.
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return TabelasBancoDaycoval::OcorrenciasRemessa().Membro(c); });
}

QString TDOZuBancoDaycoval::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, const QString &ACodMotivo)
{
    return TabelasBancoDaycoval::DescricaoMotivo(ATipoOcorrencia, ACodMotivo);
}

// --- remittance

QString TDOZuBancoDaycoval::CalcularNomeArquivoRemessa()
{
    const TDOZuBoleto &b = Boleto();
    // A name that was set is used as it is, without looking whether the file exists.
    if (!b.NomeArqRemessa().isEmpty())
        return CaminhoNaPasta(b.DirArqRemessa(), b.NomeArqRemessa());
    const QString lPrefixo = b.PrefixArqRemessa().isEmpty() ? QStringLiteral("2HQ") : b.PrefixArqRemessa();
    // On 5 March the first names are "2HQ05031.txt" and "2HQ05032.txt". The year is not part of
    // it, so files kept from the same day of another year also take up numbers.
    const QString lBase = lPrefixo + FormatDateTime(QStringLiteral("ddmm"), b.Agora());
    constexpr int kMaximo = 999999;
    for (int n = 1; n <= kMaximo; ++n) {
        const QString lCaminho = CaminhoNaPasta(b.DirArqRemessa(), lBase + QString::number(n) + QStringLiteral(".txt"));
        // The first free number is taken, but nothing is created: two calls before the file is
        // saved give the same name.
        if (!QFileInfo::exists(lCaminho))
            return lCaminho;
    }
    throw EDOZuBoleto(QStringLiteral("Todos os %1 nomes de arquivo de remessa do dia já existem em %2").arg(kMaximo).arg(b.DirArqRemessa()));
}

void TDOZuBancoDaycoval::GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    // Taken before the record is added, so it is the number of lines in front of it.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::HeaderArquivo), c));
}

QString TDOZuBancoDaycoval::MontaInstrucoesCNAB400(const TDOZuTitulo &ATitulo, int nRegistro)
{
    // The empty text tells the caller that there is no record to add.
    if (ATitulo.Mensagem().Count() == 0)
        return QString();
    TContextoBoleto c(*this, &ATitulo);
    // nRegistro is the count of lines already written, detail included: with header and detail in
    // the list it is 2, and this record is number 3.
    c.Sequencia = nRegistro + 1;
    return MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe2), c);
}

void TDOZuBancoDaycoval::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // A reference to the member, which the layout reads while a record is built; the values must
    // be in place before MontarRegistro is called.
    TValores &v = FValores;
    const QString lNumero = NossoNumero10(ATitulo);
    // Drops the first two of the ten positions: "0000000123" goes as "00000123".
    v.Numero = lNumero.mid(2, 8);
    v.Movimento = TabelasBancoDaycoval::Movimentos().Codigo(ATitulo.OcorrenciaOriginal().Tipo());
    v.Especie = TabelasBancoDaycoval::Especies().CodigoDoTexto(ATitulo.EspecieDoc());
    v.Documento = ATitulo.NumeroDocumento().isEmpty() ? ATitulo.SeuNumero() : ATitulo.NumeroDocumento();
    // Clears the invoices of the previous title, which would otherwise still be there when this
    // detail is built.
    v.NFe.clear();
    const TLayoutCnabBoleto &lLayout = LayoutCnab400();
    TContextoBoleto c(*this, &ATitulo);
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(lLayout.Registro(TTipoRegistroCnab::Detalhe1), c));
    // The count is asked for again, as the detail has just been added.
    const QString lMensagem = MontaInstrucoesCNAB400(ATitulo, ARemessa.Count());
    if (!lMensagem.isEmpty())
        ARemessa.Add(lMensagem);
    // Three invoices a record, each of 80 characters.
    for (const QStringList &lGrupo : ComumCnab400::GruposNFe400(ATitulo)) {
        v.NFe = lGrupo;
        // Brought up to date for each record, because the message and the earlier invoice records
        // have made the list longer. Four invoices make two records, three in the first and one in
        // the second.
        c.Linhas = ARemessa.Count();
        ARemessa.Add(MontarRegistro(lLayout.Registro(TTipoRegistroCnab::Detalhe4), c));
    }
}

void TDOZuBancoDaycoval::GerarRegistroTrailler400(TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TContextoBoleto c(*this);
    // Counts what is there at this moment, so the trailer has to come after the last title.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::TrailerArquivo), c));
}

// The base would write a CNAB 240 frame without one title: refused before any line.
void TDOZuBancoDaycoval::RecusarCnab240() const { throw EDOZuBoleto(QStringLiteral("CNAB 240 não implementado para esse Banco!")); }
// There is nothing to return here or in the two below: RecusarCnab240 always throws, so control
// does not come back.
QString TDOZuBancoDaycoval::GerarRegistroHeader240(int) { RecusarCnab240(); }
QString TDOZuBancoDaycoval::GerarRegistroTransacao240(const TDOZuTitulo &) { RecusarCnab240(); }
QString TDOZuBancoDaycoval::GerarRegistroTrailler240(TStringList &) { RecusarCnab240(); }
void TDOZuBancoDaycoval::LerRetorno240(TStringList &) { RecusarCnab240(); }

// --- return hooks

int TDOZuBancoDaycoval::DefinePosicaoNossoNumeroRetorno()
{
    // Without the digit the number is read from 63 in any version; the version matters only for
    // the complete number.
    if (!Boleto().LerNossoNumeroCompleto())
        return 63;
    switch (fpLayoutVersaoArquivo) {
    case 3: return 86;
    case 4: return 84;
    default: return 63;  // 6, and the versions the bank does not name
    }
}

int TDOZuBancoDaycoval::DefineTamanhoNossoNumeroRetorno()
{
    // Together with the position: a complete number takes 86 to 94 in version 3, 84 to 92 in
    // version 4 and 63 to 73 in the others, the last character being the digit.
    const int lTamanho = fpLayoutVersaoArquivo == 3 || fpLayoutVersaoArquivo == 4 ? 8 : 10;
    return Boleto().LerNossoNumeroCompleto() ? lTamanho + 1 : lTamanho;
}

void TDOZuBancoDaycoval::LerNossoNumeroRetorno(const QString &ALinha, TDOZuTitulo &ATitulo)
{
    const int lAnterior = fpTamanhoMaximoNossoNum;
    // A complete number in version 6 has eleven characters, one more than the usual limit, so the
    // limit is raised while it is read and stored.
    if (fpLayoutVersaoArquivo == 6 && Boleto().LerNossoNumeroCompleto())
        fpTamanhoMaximoNossoNum = 11;
    // Puts the old size back when the method ends, also through an exception. If 11 stayed,
    // NossoNumero10 would pad later titles to eleven positions and spoil their digit and barcode.
    struct TRestaurar {
        int &Campo;
        int Valor;
        ~TRestaurar() { Campo = Valor; }
    } lRestaurar{fpTamanhoMaximoNossoNum, lAnterior};
    ATitulo.SetNossoNumero(DefineNossoNumeroRetorno(ALinha));
}

void TDOZuBancoDaycoval::DefineRejeicaoComplementoRetorno(const QString &ALinha, TDOZuTitulo &ATitulo)
{
    // Four codes of two characters, from 378 to 385.
    for (int lDe = 378; lDe <= 384; lDe += 2) {
        const QString lCodigo = Trecho(ALinha, lDe, lDe + 1).trimmed();
        if (lCodigo.isEmpty() || lCodigo == u"00")
            continue;
        // Code and text go in together so that the lists stay in step; the text is chosen by the
        // title's occurrence, which must be set beforehand.
        ATitulo.MotivoRejeicaoComando().Add(lCodigo);
        ATitulo.DescricaoMotivoRejeicaoComando().Add(CodMotivoRejeicaoToDescricao(ATitulo.OcorrenciaOriginal().Tipo(), lCodigo));
    }
}
