#pragma once
#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "Currency.h"
#include "DOZuDFeEventos.h"
#include "DOZuDFeTipos.h"
#include "DateUtils.h"
#include "Exception.h"

// The national DF-e distribution exchange: the distDFeInt request body and the retDistDFeInt
// answer, whose docZip items are unpacked and read into typed records with a file name each.

class TArquivosConf;
class TDOZuXmlNode;

class TDistDFeInt {
public:
    TDistDFeInt(const QString &AVersao, const QString &ANameSpace, const QString &AtagGrupoMsg,
                const QString &AtagconsChDFe, const QString &AtagchDFe, bool AGerarcUFAutor);

    QString GerarXML();
    static QString ObterNomeArquivo();

    TDOZuTipoAmbiente tpAmb = taProducao;
    int cUFAutor = 0;
    QString CNPJCPF;
    QString ultNSU;
    QString NSU;
    QString Chave;

    const QString pVersao, pNameSpace, ptagGrupoMsg, ptagconsChDFe, ptagchDFe;
    const bool pGerarcUFAutor;
};

// An NSU has 15 digits: a 32-bit read would turn most real numbers into zeros.
QString FormatarNSU(const QString &ANSU);

// A list that owns its items; Items checks the index like the utility list does.
template <class T>
class TDOZuListaDona {
public:
    int Count() const { return int(FItems.size()); }
    T &Items(int AIndex) const
    {
        if (AIndex < 0 || AIndex >= Count())
            throw EListError(QStringLiteral("List index out of bounds (%1)").arg(AIndex));
        return *FItems[size_t(AIndex)];
    }
    T &operator[](int AIndex) const { return Items(AIndex); }
    T &New()
    {
        FItems.push_back(std::make_unique<T>());
        return *FItems.back();
    }
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<T>> FItems;
};

class TresDFe {
public:
    QString chDFe, CNPJCPF, xNome, IE;
    TDateTime dhEmi = 0;
    TTipoNFe tpNF = tnEntrada;
    Currency vNF;
    QString digVal;
    TDateTime dhRecbto = 0;
    QString nProt;
    TSituacaoDFe cSitDFe = snAutorizado;
};

class TresEvento {
public:
    int cOrgao = 0;
    QString CNPJCPF, chDFe;
    TDateTime dhEvento = 0;
    TDOZuTipoEvento tpEvento = teNaoMapeado;
    qint8 nSeqEvento = 0;
    QString xEvento;
    TDateTime dhRecbto = 0;
    QString nProt;
};

class TDetEventoCTe {
public:
    QString chCTe;
    TModal modal = mdRodoviario;
    TDateTime dhEmi = 0;
    QString nProt;
    TDateTime dhRecbto = 0;
};

class TDetEventoEmit {
public:
    QString CNPJ, IE, xNome;
};

class TitensAverbadosCollectionItem {
public:
    TDateTime dhEmbarque = 0, dhAverbacao = 0;
    QString nDue;
    int nItem = 0, nItemDue = 0;
    double qItem = 0;
    int motAlteracao = 0;
};
using TitensAverbadosCollection = TDOZuListaDona<TitensAverbadosCollectionItem>;

class TprocEvento_DetEvento {
public:
    QString Versao, DescEvento, nProt, xJust, xCorrecao;
    int tpAutor = 0;
    QString verAplic;
    TDetEventoCTe CTe;
    TDetEventoEmit Emit;  // "emit" is a Qt keyword macro
    TitensAverbadosCollection itensAverbados;
};

class TprocEvento_RetInfEvento {
public:
    QString Id;
    TDOZuTipoAmbiente tpAmb = taProducao;
    QString verAplic;
    int cOrgao = 0, cStat = 0;
    QString xMotivo, chDFe;
    TDOZuTipoEvento tpEvento = teNaoMapeado;
    QString xEvento;
    int nSeqEvento = 0;
    QString CNPJDest, emailDest;
    int cOrgaoAutor = 0;
    TDateTime dhRegEvento = 0;
    QString nProt;
};

class TprocEvento {
public:
    QString Id;
    int cOrgao = 0;
    TDOZuTipoAmbiente tpAmb = taProducao;
    QString CNPJ, chDFe;
    TDateTime dhEvento = 0;
    TDOZuTipoEvento tpEvento = teNaoMapeado;
    int nSeqEvento = 0;
    QString verEvento;
    TprocEvento_DetEvento DetEvento;
    TprocEvento_RetInfEvento RetInfEvento;
};

class TdocZipCollectionItem {
public:
    QString NSU;
    TSchemaDFe schema = schresNFe;
    QString InfZip;
    TresDFe resDFe;
    TresEvento resEvento;
    TprocEvento procEvento;
    QByteArray XML;     // the unpacked document, UTF-8 bytes
    QString NomeArq;    // folder + separator + file name; empty name when the key is not valid
};
using TdocZipCollection = TDOZuListaDona<TdocZipCollectionItem>;

// Largest unpacked document accepted: a docZip is remote input, and a few KB of gzip can
// inflate to gigabytes.
inline constexpr qsizetype kTamanhoMaximoDocZip = 10 * 1024 * 1024;

// Unpacks a gzip member, a zlib stream or the first entry of a ZIP archive. Check values are
// not verified, as the service's own readers do not stop on them. Raises EDOZuDFeException.
QByteArray DescompactarDocZip(const QByteArray &ADados, qsizetype ALimite = kTamanhoMaximoDocZip);

class TRetDistDFeInt {
public:
    // The owner gives the file settings; it is not owned.
    TRetDistDFeInt(TArquivosConf *AOwner, const QString &AtpDFe);
    ~TRetDistDFeInt();
    TRetDistDFeInt(const TRetDistDFeInt &) = delete;
    TRetDistDFeInt &operator=(const TRetDistDFeInt &) = delete;

    // Never raises: any failure reads as false, what was read before it stays.
    bool LerXml();
    bool LerXMLFromFile(const QString &CaminhoArquivo, const QString &AtpDFe);
    void CarregarArquivo(const QString &CaminhoArquivo);

    TArquivosConf *Owner() const { return FOwner; }
    QString tpDFe() const { return FtpDFe; }

    QString versao;
    TDOZuTipoAmbiente tpAmb = taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    TDateTime dhResp = 0;
    QString ultNSU;
    QString maxNSU;
    TdocZipCollection docZip;
    QByteArray XML;
    QByteArray XmlRetorno;   // the answer as UTF-8 bytes

    QString GerarPathDistribuicao(const TdocZipCollectionItem &AItem);
    QString GerarNomeArquivo(const TdocZipCollectionItem &AItem) const;

private:
    void LerLoteDistDFeInt(const TDOZuXmlNode &ALote);
    void LerDocumentoDecodificado(const QByteArray &ADados, int AIndex);
    void LerResumo(const TDOZuXmlNode &ANode, int AIndex);
    void LerResumoEvento(const TDOZuXmlNode &ANode, int AIndex);
    void LerDocumento(const TDOZuXmlNode &ANode, int AIndex);
    void LerGrupo_ide(const TDOZuXmlNode &ANode, int AIndex);
    void LerGrupo_emit(const TDOZuXmlNode &ANode, int AIndex);
    void LerGrupo_total(const TDOZuXmlNode &ANode, int AIndex);
    void LerGrupo_vPrest(const TDOZuXmlNode &ANode, int AIndex);
    void LerGrupo_infProt(const TDOZuXmlNode &ANode, int AIndex);
    bool LerEvento(const TDOZuXmlNode &ANode, int AIndex);
    void LerGrupo_detEvento(const TDOZuXmlNode &ANode, int AIndex);
    void LerGrupo_detEvento_CTe(const TDOZuXmlNode &ANode, int AIndex);
    void LerGrupo_detEvento_emit(const TDOZuXmlNode &ANode, int AIndex);
    void LerGrupo_detEvento_itensAverbados(const TDOZuXmlNode &ANode, int AIndex);
    void LerGrupo_retEvento(const TDOZuXmlNode &ANode, int AIndex);
    void Gravar(const TdocZipCollectionItem &AItem);

    TArquivosConf *FOwner;
    QString FtpDFe;
};
