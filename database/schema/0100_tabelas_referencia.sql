SET TERM ^ ;

/* What the program's reference tables (NCM, CEST, CFOP, municipalities, countries,
   banks...) last received from a shipment: per table, the digest of the shipped
   data and, for every row the shipment wrote, its key and the signature of the
   values written ("key<TAB>signature" lines). A row whose values still match its
   signature is the shipment's and takes the next one's values; a row that differs,
   or that no shipment wrote, is the operator's and is left alone. */

EXECUTE BLOCK AS
BEGIN
    IF (NOT EXISTS(SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'SYS_REFERENCIA')) THEN
        EXECUTE STATEMENT 'CREATE TABLE SYS_REFERENCIA (TABELA VARCHAR(63) NOT NULL, VERSAO VARCHAR(40), ' ||
                          'ATUALIZADO_EM TIMESTAMP, ASSINATURAS BLOB SUB_TYPE TEXT, ' ||
                          'CONSTRAINT PK_SYS_REFERENCIA PRIMARY KEY (TABELA))';
END^

SET TERM ; ^
