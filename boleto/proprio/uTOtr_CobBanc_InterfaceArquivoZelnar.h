#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>

#include <initializer_list>
#include <span>
#include <vector>

#include "DOZuCodigoLista.h"
#include "Variant.h"
#include "boleto/cnab/TLayoutCnab.h"
#include "boleto/cnab/TRetornoCnab.h"
#include "boleto/proprio/uTOtr_CobBanc_Controle.h"
#include "boleto/proprio/uTOtr_CobBanc_InterfaceArquivo.h"

class TOtr_CobBanc_InterfaceArquivoZelnar;

// What the own layer's records read while they are written: the interface (the bank), the
// run's controller and the title of the record (the first title for headers and trailers),
// with its complete nosso número asked once.
struct TContextoProprio : TContextoCnab {
    TContextoProprio(TOtr_CobBanc_InterfaceArquivoZelnar &AInterface, const TOtr_CobBanc_Controle &AControle)
        : Interface(AInterface), Controle(AControle)
    {
    }
    QString Origem() const override;

    const TOtr_CobBanc_TiTulo &T() const { return *Titulo; }
    const TOtr_CobBanc_Cedente &Cedente() const { return Titulo->fCedente; }
    const TOtr_CobBanc_ContaBancaria &Conta() const { return Titulo->fCedente.fContaBancaria; }
    const TOtr_CobBanc_Pessoa &Sacado() const { return Titulo->fSacado; }

    TOtr_CobBanc_InterfaceArquivoZelnar &Interface;
    const TOtr_CobBanc_Controle &Controle;
    const TOtr_CobBanc_TiTulo *Titulo = nullptr;
    QString NossoNumeroCompleto;
    QString DigitoNossoNumero;
};

using TCampoProprio = TCampoCnab<TContextoProprio>;
using TFonteProprio = TFonteCnab<TContextoProprio>;
using TRegistroProprio = TRegistroCnab<TContextoProprio>;
using TTrocaProprio = TTrocaCnab<TContextoProprio>;
using TLayoutProprio = TLayoutCnab<TContextoProprio>;

// What a bank's CNAB 240 return on FEBRABAN's segments T and U takes from where: the
// banks differ only in these.
struct TPosicoesRetorno240 {
    int AgenciaDe, AgenciaTamanho;
    int ContaDe, ContaTamanho;
    int DigitoContaDe;
    int OcorrenciaTamanho;     // segment T from 214
    int NossoNumeroDe, NossoNumeroTamanho;
    int NomeSacadoTamanho;     // segment T from 149
    bool OutrosValores;        // segment U 108 and 123
    bool MotivoComoTexto;      // a rejection code that is no number gives an empty text
    int SeuNumeroDe = 106, SeuNumeroTamanho = 25;
    int MotivoTamanho = 2;            // segment T from 214
    bool DataOcorrenciaOuVazia = false;  // segment U 138: no date reads as zero
    bool RetornoNossoNumero = false;  // every segment T says the nosso número came back
};

// What the own layer's readers fill while they read a line: the title of the record (the
// header's working title while the header is read) and the run's controller; a bank on
// FEBRABAN's segments adds its rules.
struct TContextoRetornoProprio {
    TOtr_CobBanc_InterfaceArquivoZelnar &Interface;
    TOtr_CobBanc_Controle &Controle;
    TOtr_CobBanc_TiTulo *Titulo = nullptr;
    const TPosicoesRetorno240 *Posicoes = nullptr;
    QString (*DescricaoMotivo)(const QString &) = nullptr;
    int Linha = 0;  // the number (1-based) of the line being read, for what cannot be read in it
};
using TCampoRetornoProprio = TCampoRetornoCnab<TContextoRetornoProprio>;
using TRegistroRetornoProprio = TRegistroRetornoCnab<TContextoRetornoProprio>;
using TRetornoProprio = TRetornoCnab<TContextoRetornoProprio>;

// The shorthands of the own layer's return tables.
namespace RetornoProprio {
using Leitura = TLeituraCnab;
using C = TContextoRetornoProprio;
using Lido = const TLidoCnab;
inline TOtr_CobBanc_TiTulo &T(C &c) { return *c.Titulo; }
inline TOtr_CobBanc_ContaBancaria &Conta(C &c) { return c.Titulo->fCedente.fContaBancaria; }
}  // namespace RetornoProprio

// A CNAB 400 return table (details of type "1"), made once: the header's beneficiary name,
// bank and file date, the amounts every bank keeps at FEBRABAN's positions, and the bank's
// own fields.
class TRetornoBanco400 {
public:
    TRetornoBanco400(const char *ANome, std::initializer_list<TCampoRetornoProprio> AHeader,
                     std::initializer_list<TCampoRetornoProprio> ADetalhe,
                     void (*ALerDetalhe)(TContextoRetornoProprio &, const QString &), bool ACarregar,
                     void (*ALerHeader)(TContextoRetornoProprio &, const QString &) = nullptr);
    // The same with the rows of another table before the bank's own (a bank that adds fields
    // to the generic detail).
    TRetornoBanco400(const char *ANome, std::initializer_list<TCampoRetornoProprio> AHeader,
                     std::span<const TCampoRetornoProprio> ABase, std::initializer_list<TCampoRetornoProprio> ADetalhe,
                     void (*ALerDetalhe)(TContextoRetornoProprio &, const QString &), bool ACarregar);
    TRetornoBanco400(const TRetornoBanco400 &) = delete;
    TRetornoBanco400 &operator=(const TRetornoBanco400 &) = delete;

    const TRetornoProprio &Retorno() const { return FRetorno; }

private:
    std::vector<TCampoRetornoProprio> FHeader, FDetalhe;
    TRegistroRetornoProprio FRegistro;
    TRetornoProprio FRetorno;
};

// The generic CNAB 400 detail's own fields (the amounts every table has apart), and what it
// computes after them, for a bank that only adds to it.
std::span<const TCampoRetornoProprio> CamposRetorno400Genericos();
void LerDetalheRetorno400Generico(TContextoRetornoProprio &AContexto, const QString &ALinha);

// The return table of a bank on FEBRABAN's CNAB 240 segments, made once from its positions;
// the rejection code at 214 is explained by its DescricaoMotivo.
class TRetornoBanco240 {
public:
    TRetornoBanco240(const char *ANome, const TPosicoesRetorno240 &APosicoes,
                     QString (*ADescricaoMotivo)(const QString &));
    TRetornoBanco240(const TRetornoBanco240 &) = delete;
    TRetornoBanco240 &operator=(const TRetornoBanco240 &) = delete;

    const TRetornoProprio &Retorno() const { return FRetorno; }
    const TPosicoesRetorno240 &Posicoes() const { return FPosicoes; }
    QString (*DescricaoMotivo() const)(const QString &) { return FDescricaoMotivo; }

private:
    TPosicoesRetorno240 FPosicoes;
    QString (*FDescricaoMotivo)(const QString &);
    std::vector<TCampoRetornoProprio> FHeader, FSegmentoT, FSegmentoU;
    TRegistroRetornoProprio FRegistros[2];
    TRetornoProprio FRetorno;
};

// The record kinds of the own layer as the engine names them.
TTipoRegistroCnab RegistroCnabDe(TCobBanc_240_400_BytesTipo ATipo);

// The generic FEBRABAN CNAB 240 remittance (file layout 030, lote 020) and the Bradesco-style
// CNAB 400 one, as tables.
const TLayoutProprio &LayoutProprio240();
const TLayoutProprio &LayoutProprio400();

// The base of the own bank classes. The generic writers build every record from the
// layout's table; a bank changes single fields with overlay rows keyed by (record, start)
// in the generic table (AdicionarCampo), so no key moves when a field changes width.
class TOtr_CobBanc_InterfaceArquivoZelnar : public TOtr_CobBanc_InterfaceArquivo {
public:
    bool LerRetorno(TOtr_CobBanc_Controle &ACobranca, const QStringList &Retorno) override;
    bool GerarRemessa(TOtr_CobBanc_Controle &ACobranca, QStringList &Remessa) override;

    // The bank's overlay rows of a layout; none in the base.
    virtual std::span<const TTrocaProprio> AdicionarCampo(TCobBanc_LayoutArquivo ALayout) const;
    // Further detail lines after a title's last segment; none in the base.
    virtual void GerarSegmentoAdicional(TContextoProprio &AContexto, QStringList &Remessa);
    virtual Variant GetValorCampo(QStringView ALinha, int AIndice, int ACount, TCobBanc_TipoValorCampo ATipo);
    virtual QString GetDescricaoOcorrencia(const QString &ACodigo);
    virtual QString GetDescricaoRejeicao(const QString &ACodigo);
    virtual bool GerarRemessa240(TOtr_CobBanc_Controle &ACobranca, QStringList &Remessa);
    virtual bool GerarRemessa400(TOtr_CobBanc_Controle &ACobranca, QStringList &Remessa);
    virtual bool LerRetorno240(TOtr_CobBanc_Controle &ACobranca, const QStringList &Retorno);
    virtual bool LerRetorno400(TOtr_CobBanc_Controle &ACobranca, const QStringList &Retorno);

    // The layout the writers use: the generic one with the bank's overlay rows, resolved
    // once per class.
    virtual const TLayoutProprio &Layout(TCobBanc_LayoutArquivo ALayout) const;
    // Whether the bank writes and reads files of ALayout: its overlay rows are its answer, as a
    // bank refuses there the layouts it has not.
    bool TemLayout(TCobBanc_LayoutArquivo ALayout) const;
    // The return table the reader of a layout reads with: the generic ones, a bank's on
    // FEBRABAN's segments, or a bank's own.
    virtual const TRetornoProprio *Retorno(TCobBanc_LayoutArquivo ALayout) const;
    // Every return table the bank reads with, for the walk of all layouts: Retorno of each
    // layout it has, unless it chooses among several by the file.
    virtual QList<const TRetornoProprio *> RetornosDoBanco() const;
    // A bank whose CNAB 240 return is FEBRABAN's segments T and U at its own positions;
    // none in the base.
    virtual const TRetornoBanco240 *RetornoBanco240() const;

public:
    // The 54-character typeable line of a 44-digit barcode.
    static QString LinhaDigitavel(const QString &ACodigoBarra);
    // The barcode check digit over the 43 other digits: 11 - (sum mod 11), 1 for remainders 0 and 1.
    static QString DigitoCodigoBarra(const QString &ACodigoSemDigito);
    // The amount in cents as the barcode writes it, ten digits; an amount from R$ 100,000,000.00
    // on, or a negative one, raises EDOZuBoleto, as the boleto component does.
    static QString ValorCodigoBarra(const Currency &AValor);

    TCobBanc_240_400_BytesTipo TipoAtual() const { return FTipoAtual; }
    qint32 Contador() const { return FContador; }
    qint32 Somar() const { return FSomar; }
    qint32 Reg() const { return FReg; }

protected:
    // One record of the layout for the context, appended to ARemessa.
    void EscreverRegistro(const TLayoutProprio &ALayout, TCobBanc_240_400_BytesTipo ATipo, TContextoProprio &AContexto,
                          QStringList &ARemessa, TProblemasCnab &AProblemas);
    // Raises the gathered problems, one a line, naming title and field.
    static void RecusarProblemas(const TProblemasCnab &AProblemas);
    // The title's bank against this interface's, both zero-filled to three.
    bool MesmoBanco(const TOtr_CobBanc_TiTulo &ATitulo) const;

    // Strict conversions of a return line; a value that is none raises EConvertError.
    static QString LerTexto(QStringView ALinha, int AIndice, int ACount);
    static qint32 LerInteiro(QStringView ALinha, int AIndice, int ACount);
    static Currency LerValor(QStringView ALinha, int AIndice, int ACount);
    static TDateTime LerData(QStringView ALinha, int AIndice);            // DDMMYYYY

    // The checks every CNAB 240 return reader makes of its first two lines; sets the
    // controller's layout, date and number (from the batch header, or from the file header's
    // positions 158-163 for banks that leave the batch's blank).
    void ConferirRetorno240(TOtr_CobBanc_Controle &ACobranca, const QStringList &Retorno, bool ANumeroNoLote = true);
    void ConferirRetorno400(TOtr_CobBanc_Controle &ACobranca, const QStringList &Retorno);

    // ARetorno's header read into a working title, then each detail record into a title of
    // the controller's list: a copy of the header's title, or of the one before it where the
    // table carries values over. A segment U right after a T completes the T's title.
    void LerRetornoProprio(const TRetornoProprio &ARetorno, TOtr_CobBanc_Controle &ACobranca, const QStringList &Retorno,
                           TContextoRetornoProprio &AContexto);


    TCobBanc_240_400_BytesTipo FTipoAtual = CobBanc240b_HeaderArquivo;
    qint32 FContador = 0;
    qint32 FSomar = 0;
};

// AValor right-aligned and zero-filled to ATamanho; a number whose dropped digits are not
// zeros stops the remittance naming the title and the field.
// APrefixo goes before the digits, in the same text.
QString NumeroNoCampo(const TContextoProprio &AContexto, const QString &AValor, int ATamanho, const char *ACampo,
                      QLatin1StringView APrefixo = {});

// The message of a title whose instruction kind a layout has no code for.
[[noreturn]] void RecusarOcorrenciaRemessa(const QString &ANossoNumero, const QString &ASeuNumero);
// The movement code of ATitulo's instruction kind from a bank's rows (code, kind); a kind
// without a row stops the remittance naming the title by ANossoNumero and its seu número.
QString MovimentoRemessa(std::span<const TCodigoTexto<TCobBanc_TipoOcorrencia>> AMovimentos,
                         const TOtr_CobBanc_TiTulo &ATitulo, const QString &ANossoNumero);
