#pragma once
#include <QByteArray>
#include <QString>

#include "TBaseSistema.h"

class TCfg_XMLconfiguracao;
class TDataSet;
class TField;

// One boleto configuration of a company bank account (CONTA_CORRENTE_BOLETO):
// generation by file or web service, assignor code, wallet, layout, print model,
// late charges, protest and write-off rules, credentials and PIX. Six settings
// live in the XML document CONFIG_GERAL. An operator's save is checked against
// the bank first. The credentials stay sealed in the row: Segredo reads them,
// DefinirSegredo seals what the operator typed.
class TCad_ContaCorrenteBoleto : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    // Switches the layout field pFieldName to the customised copy of its dynamic
    // layout (made when none exists) and opens the designer on it.
    void EditarLayoutDinamico(const QString &pFieldName);
    // Back from a customised copy to the layout it was made from; the copy is deleted
    // only when no other configuration still names it.
    void ReverterLayoutCustom(const QString &pFieldName);
    // The copy of layout pId: negative key, "** CUSTOMIZADO ** (id) name" cut to 59.
    static qint32 CriarLayoutCustomizado(qint32 pId);

    // The clear value of WS_CLIENT_SECRET or WS_APPLICATION_KEY; older clear values read as they are.
    QString Segredo(const QString &pCampo) const;
    void DefinirSegredo(const QString &pCampo, const QString &pValor);
    // The private-key file, sealed in WS_ARQUIVO_KEY, with its name and MD5.
    QByteArray ArquivoKey() const;
    void DefinirArquivoKey(const QString &pNome, const QByteArray &pConteudo);
    void DefinirArquivoCrt(const QString &pNome, const QByteArray &pConteudo);
    // The bytes of a stored WS_ARQUIVO_KEY, sealed or an older clear file.
    static QByteArray LerArquivoKey(const QByteArray &pArmazenado);

    TCfg_XMLconfiguracao *Configuracao() const { return FConfiguracao; }

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    void DataSetNewRecord(TDataSet *DataSet);
    void DataSetBeforePost(TDataSet *DataSet);

private:
    void Verificar();
    TCfg_XMLconfiguracao *FConfiguracao = nullptr;
};

#include "TBasePesquisaCursor.h"

// The search over the boleto configurations, with their account's name; the
// filters are cleared after every open.
class TCns_ContaCorrenteBoleto : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;
    qint32 ID = 0;
    QString FiltroPadrao;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
};
