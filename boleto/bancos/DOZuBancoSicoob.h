#pragma once
#include <QString>
#include <QStringList>

#include "Currency.h"
#include "boleto/TDOZuBancoClass.h"

class TDOZuCedente;

// Sicoob (756), for cobBancoob and cobBancoSicoob alike: a nosso número of 7 digits (8 under
// layout 810, 9 in portfolio 9) with a digit weighted 3, 1, 9, 7 over agency, code and
// number; the free field of portfolio, agency, modality, code, number and parcel; CNAB 400
// both ways, CNAB 240 P, Q, R and S and its return with the W segments of motives.
class TDOZuBancoSicoob : public TDOZuBancoClass {
public:
    explicit TDOZuBancoSicoob(TDOZuBanco *AOwner);

    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    int CalcularTamMaximoNossoNumero(const QString &ACarteira, const QString &ANossoNumero = QString(),
                                     const QString &AConvenio = QString()) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;

    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    using TDOZuBancoClass::CodMotivoRejeicaoToDescricao;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;

    void GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    QString GerarRegistroTransacao240(const TDOZuTitulo &ATitulo) override;
    QString GerarRegistroTrailler240(TStringList &ARemessa) override;

    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TLayoutCnabBoleto &LayoutCnab240() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab240() const override;

    // What a title's records work out once; the title is never changed (the payer's kind and
    // the mora code the records derive go to the line only).
    struct TValores {
        QString NossoNumero, Movimento, Especie, CodigoMora, ProtestoCodigo, ProtestoDias, Pessoa;
        qint64 Juros = 0;
        QStringList Mensagens;  // segment S: five pieces of 40
    };
    const TValores &Valores() const { return FValores; }
    // What every record of a CNAB 240 file takes from the assignor, worked out by its header.
    struct TArquivo {
        QString Agencia, Conta, Documento, Modalidade, Operacao;
    };
    const TArquivo &Arquivo() const { return FArquivo; }
    // The CNAB 240 batch's total, from the header to the trailer.
    Currency ValorTotalDocs() const { return fpValorTotalDocs; }
    // The layout version a CNAB 240 header writes: 810 and -81 are 81.
    int VersaoArquivo240() const;

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    // The digit and the printed field of a number already read from its title.
    QString Digito(const QString &ANossoNumero, const TDOZuCedente &ACedente) const;
    QString CampoNossoNumero(const QString &ANossoNumero, const TDOZuCedente &ACedente) const;
    // The nosso número of a return line at ADe (8 digits under layout 810 or when the whole
    // number is asked for, else 7), the layout version put back whatever the setter does.
    static void LerNossoNumero(TContextoRetornoBoleto &c, const QString &ALinha, int ADe);
    static void LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &AHeader);
    static void LerDetalheRetorno400(TContextoRetornoBoleto &c, const QString &ALinha);
    static void LerHeaderRetorno240(TContextoRetornoBoleto &c, const QString &AHeader);
    static void LerSegmentoTRetorno240(TContextoRetornoBoleto &c, const QString &ALinha);
    static void LerSegmentoWRetorno240(TContextoRetornoBoleto &c, const QString &ALinha);

    void PrepararArquivo();
    // The document-kind code of the title before, as a file's titles mostly share one kind.
    QString EspecieDoc240(const QString &AEspecie);

    qint64 FNumeroSequencialRegistroNoLote = 0;
    TArquivo FArquivo;
    QString FUltimaEspecie, FUltimoCodigoEspecie;
    bool FTemEspecie = false;
    Currency fpValorTotalDocs;
    TValores FValores;
};
