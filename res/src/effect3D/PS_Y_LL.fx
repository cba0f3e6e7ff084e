// A warm look: the image tinted toward yellow.
#ifdef GL_ES
precision mediump float;
#endif

uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = vec4(min(c.rgb * vec3(1.12, 1.02, 0.62), vec3(1.0)), c.a);
}
