kfoSearch.manifest({"root":"../","persons":5,"sizes":[901],
"parts":[
["",0,[0]],
]});
